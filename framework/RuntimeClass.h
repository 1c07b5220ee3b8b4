// framework/RuntimeClass.h
// The run-time class record: a class's name and its base, for dynamic type
// questions in code built without RTTI.
#pragma once

namespace framework {

struct RuntimeClass {
  const char *name;          // the class's name, such as "CAnimCtrl"
  const RuntimeClass *base;  // the record of the base class; null at the root

  // True when this class is `other` or derives from it.
  bool IsDerivedFrom(const RuntimeClass &other) const;
};

}  // namespace framework
