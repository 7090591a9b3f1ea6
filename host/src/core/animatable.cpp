// Animatable: the defaults every scene object starts from, and its custom attributes.
#include "ref.h"
#include "cust_attrib_container.h"
#include "icustattribcontainer.h"

Animatable::Animatable() : cac(NULL) {}

// Runs after the derived parts are gone, so virtual calls made on this object while the container
// is released reach the defaults in this file.
Animatable::~Animatable() { DeleteCustAttribContainer(); }

SClass_ID Animatable::SuperClassID() { return 0; }
Class_ID Animatable::ClassID() { return Class_ID(0, 0); }
// Requires an object created with new; a class with static instances has to override it.
void Animatable::DeleteThis() { delete this; }
void Animatable::GetClassName(MSTR& s) { s = ""; }
int Animatable::NumSubs() { return 0; }
Animatable* Animatable::SubAnim(int) { return NULL; }
MSTR Animatable::SubAnimName(int) { return MSTR(""); }
void* Animatable::GetInterface(ULONG) { return NULL; }
BaseInterface* Animatable::GetInterface(Interface_ID) { return NULL; }
int Animatable::NumParamBlocks() { return 0; }
IParamBlock2* Animatable::GetParamBlock(int) { return NULL; }
IParamBlock2* Animatable::GetParamBlockByID(BlockID) { return NULL; }
void Animatable::BeginEditParams(IObjParam*, ULONG, Animatable*) {}
void Animatable::EndEditParams(IObjParam*, ULONG, Animatable*) {}

ICustAttribContainer* Animatable::GetCustAttribContainer() { return cac; }

// Repeated calls keep the existing container and its attributes.
void Animatable::AllocCustAttribContainer() {
    if (!cac) cac = maxhost::NewCustAttribContainer(this);
}

// Clears the member before releasing the container, so code reached from DeleteThis finds no
// container and a second call does nothing.
void Animatable::DeleteCustAttribContainer() {
    ICustAttribContainer* container = cac;
    cac = NULL;
    if (container) container->DeleteThis();
}
