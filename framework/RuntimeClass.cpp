// framework/RuntimeClass.cpp
#include "framework/RuntimeClass.h"

namespace framework {

bool RuntimeClass::IsDerivedFrom(const RuntimeClass &other) const {
  for (const RuntimeClass *record = this; record != nullptr; record = record->base) {
    // Records are compared by address, not by name, so each class needs one record object.
    if (record == &other) return true;
  }
  return false;
}

}  // namespace framework
