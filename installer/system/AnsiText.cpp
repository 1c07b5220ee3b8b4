// installer/system/AnsiText.cpp
#include "installer/system/AnsiText.h"

HRESULT WideToAnsi(const wchar_t *text, char *dest, int capacityBytes) {
  if (!dest || capacityBytes <= 0) return ConversionError(ERROR_INVALID_PARAMETER);
  dest[0] = 0;
  if (!text) return 0;
  int written = WideCharToMultiByte(CP_ACP, 0, text, -1, dest, capacityBytes, nullptr, nullptr);
  if (written == 0) {
    DWORD error = GetLastError();
    dest[0] = 0;
    return ConversionError(error ? error : ERROR_NO_UNICODE_TRANSLATION);
  }
  return 0;
}
