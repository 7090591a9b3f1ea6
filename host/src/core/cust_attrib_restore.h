// The undo record of a custom attribute that entered or left a container.
#pragma once
#include "hold.h"

class ICustAttribContainer;
class CustAttrib;

namespace maxhost {

// Undo takes an inserted attribute out again, or puts a removed one back at its index; redo
// repeats the change. The record references the attribute, which keeps it alive while it is
// out of the container; clearing the record then deletes it.
RestoreObj* NewCustAttribRestore(ICustAttribContainer* container, CustAttrib* attribute,
                                 int index, bool inserted);

}  // namespace maxhost
