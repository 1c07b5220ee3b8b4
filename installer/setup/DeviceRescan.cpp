// installer/setup/DeviceRescan.cpp
#include "installer/setup/DeviceRescan.h"

#include <cfgmgr32.h>

bool RescanDevices() {
  DEVINST root = 0;
  if (CM_Locate_DevNodeW(&root, nullptr, CM_LOCATE_DEVNODE_NORMAL) != CR_SUCCESS) return false;
  return CM_Reenumerate_DevNode(root, CM_REENUMERATE_SYNCHRONOUS) == CR_SUCCESS;
}
