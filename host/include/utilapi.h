// Utility plug-ins of the command panel.
#pragma once
#include "maxapi.h"

class IUtil : public MaxHeapOperators {
public:
    virtual ~IUtil() {}
    virtual void CloseUtility() = 0;
};

class UtilityObj : public MaxHeapOperators {
public:
    virtual ~UtilityObj() {}
    virtual void BeginEditParams(Interface* ip, IUtil* iu) = 0;
    virtual void EndEditParams(Interface* ip, IUtil* iu) = 0;
    virtual void SelectionSetChanged(Interface* ip, IUtil* iu) {}
    // Pure, so each utility decides how its own object is released; the caller must not assume
    // plain delete, since the object may be static.
    virtual void DeleteThis() = 0;
    virtual void SetStartupParam(MSTR param) {}
};
