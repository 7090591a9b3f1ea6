// The host's own custom-attribute container.
#pragma once
#include "icustattribcontainer.h"

namespace maxhost {

ICustAttribContainer* NewCustAttribContainer(Animatable* owner);

// Changes of a container made by AllocCustAttribContainer that leave no undo record (undo
// and redo themselves, copies). An attribute removed for good is deleted.
void InsertCustAttribUndoless(ICustAttribContainer* container, int i, CustAttrib* attribute);
void RemoveCustAttribUndoless(ICustAttribContainer* container, CustAttrib* attribute);

}  // namespace maxhost
