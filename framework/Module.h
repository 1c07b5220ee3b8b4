// framework/Module.h
// The running program's module and the resources it carries.
#pragma once
#include <windows.h>

namespace framework {

// The module whose resources the framework loads: the program itself.
HINSTANCE ModuleInstance();

// An icon resource of the program at the system's large icon size. The handle
// is shared by the system (LoadIconW): borrowed, never destroyed.
HICON LoadSharedIcon(UINT id);

}  // namespace framework
