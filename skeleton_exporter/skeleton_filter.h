// The skeleton exporter's scene filter (MySceneEnumProc::callback) and what it collects.
#pragma once
#include "scene_walker.h"
#include <string>
#include <vector>

// The three name comparisons of the filter, byte-wise and case-sensitive.
bool NameBeginsWith(const char* name, const char* text);
bool NameBeginsWith(const char* name, const std::string& text);
bool NameEqualsEntry(const char* name, const std::vector<std::string>& entries);
bool NameBeginsWithEntry(const char* name, const std::vector<std::string>& entries);

bool IsPointOrDummy(Object* obj);

// The box around the world bounding boxes of the walker's collected objects, at its time.
Box3 GetBoundingBox(MySceneEnumProc& walker);
