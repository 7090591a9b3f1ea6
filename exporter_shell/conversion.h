// Conversion to triangle meshes, and the only way numbers become text in the output files.
#pragma once
#include "max.h"
#include <string>
#include <vector>

// The node's object at t as a triangle object, or NULL; deleteIt tells the caller that the
// result is a new object that it frees with DeleteThis.
TriObject* EvalToTriObject(INode* node, TimeValue t, bool& deleteIt);
// The number of faces of the node's triangle mesh at t; -1 when it converts to none.
int TriangleFaceCount(INode* node, TimeValue t);

// Decimal text of an int.
std::string IntToString(int value);
// General notation with six significant digits, trailing zeros dropped, three-digit
// exponents, ties rounded up, 1.#INF / -1.#IND / 1.#QNAN for the special values.
std::string FloatToString(float value);
// Appends FloatToString(value) to out (the writers' hot path).
void AppendFloat(std::string& out, float value);

// Appends element, then x="..." y="..." z="..."/> and the end of the line.
void AppendXYZ(std::string& out, const char* element, float x, float y, float z);

// The value with the XML markup characters & < > " escaped, and tab, line feed and carriage
// return written as character references, for attribute values that OGRE's converter reads
// as XML.
std::string EscapeAttribute(const std::string& value);

// Index of the first element equal to text, or -1.
int FindString(const std::vector<std::string>& list, const std::string& text);
