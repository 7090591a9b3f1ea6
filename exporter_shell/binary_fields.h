// Binary-field readers and writers of little- and big-endian numbers and fixed-width text.
#pragma once
#include <cstdint>
#include <cstdio>

void WriteU16LE(uint16_t value, FILE* stream);
uint16_t ReadU16LE(FILE* stream);
void WriteI32LE(int value, FILE* stream);
int ReadI32LE(FILE* stream);
void WriteF32LE(float value, FILE* stream);
float ReadF32LE(FILE* stream);
void WriteU16BE(uint16_t value, FILE* stream);
uint16_t ReadU16BE(FILE* stream);
void WriteI32BE(int value, FILE* stream);
int ReadI32BE(FILE* stream);
void WriteF32BE(float value, FILE* stream);
float ReadF32BE(FILE* stream);
void WriteFixedString(const char* text, int width, FILE* stream);
