// The material editor.
#pragma once
#include "maxapi.h"

class MtlBase;

#define MTLEDIT_INTERFACE Interface_ID(0x2C7B3F6E, 0x16FB35D4)

class IMtlEditInterface : public FPStaticInterface {
public:
    // The material in the active slot of the material editor, or NULL.
    virtual MtlBase* GetCurMtl() = 0;
};
