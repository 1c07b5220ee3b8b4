/*
 * Walks the import table of the running executable in memory until it finds the named function of
 * the named DLL, keeps the address stored there and puts the replacement in its place. The
 * destructor writes the old address back. Other loaded modules have import tables of their own, so
 * their calls are not redirected.
 */
#include "tests/support/ImportPatch.h"
#include <windows.h>
#include <cstring>

namespace testsupport {

ImportPatch::ImportPatch(const char *dll, const char *function, void *replacement) {
  auto *base = reinterpret_cast<unsigned char *>(GetModuleHandleW(nullptr));
  auto *dos = reinterpret_cast<IMAGE_DOS_HEADER *>(base);
  auto *nt = reinterpret_cast<IMAGE_NT_HEADERS *>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY &imports =
      nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (imports.VirtualAddress == 0) return;
  for (auto *d = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR *>(base + imports.VirtualAddress);
       d->Name != 0; ++d) {
    if (lstrcmpiA(reinterpret_cast<const char *>(base + d->Name), dll) != 0) continue;
    // The two arrays run in step: `names` still tells which function an entry is for, while the
    // loader has filled `slots` with addresses.
    auto *names = reinterpret_cast<IMAGE_THUNK_DATA *>(base + d->OriginalFirstThunk);
    auto *slots = reinterpret_cast<IMAGE_THUNK_DATA *>(base + d->FirstThunk);
    for (; names->u1.AddressOfData != 0; ++names, ++slots) {
      if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
      auto *byName = reinterpret_cast<IMAGE_IMPORT_BY_NAME *>(base + names->u1.AddressOfData);
      if (std::strcmp(reinterpret_cast<const char *>(byName->Name), function) != 0) continue;
      slot_ = reinterpret_cast<void **>(&slots->u1.Function);
      original_ = *slot_;
      Write(replacement);
      return;
    }
  }
}

ImportPatch::~ImportPatch() {
  if (slot_ != nullptr) Write(original_);
}

void ImportPatch::Write(void *value) {
  DWORD old = 0;
  // The page of the slot may be read-only after loading, so it is made writable for the store and
  // then gets its former protection back.
  VirtualProtect(slot_, sizeof(void *), PAGE_READWRITE, &old);
  *slot_ = value;
  VirtualProtect(slot_, sizeof(void *), old, &old);
}

}  // namespace testsupport
