// framework/Module.cpp
#include "framework/Module.h"

namespace framework {

// A null name means the executable's module, even for a caller inside a DLL.
HINSTANCE ModuleInstance() { return GetModuleHandleW(nullptr); }

HICON LoadSharedIcon(UINT id) { return LoadIconW(ModuleInstance(), MAKEINTRESOURCEW(id)); }

}  // namespace framework
