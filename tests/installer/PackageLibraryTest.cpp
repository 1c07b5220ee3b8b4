// tests/installer/PackageLibraryTest.cpp
// The three resource libraries of the build: each holds exactly its package
// files as "BIN" resources with the bytes of the files they were made of, has
// no code to run, and the installer opens it as a data file.
#include <doctest/doctest.h>
#include <windows.h>
#include <cstddef>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "SystemTestSupport.h"
#include "installer/files/ImageFileCheck.h"
#include "installer/files/PackageLayout.h"
#include "tests/support/DataFileModule.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ProgramFolder.h"

using namespace testsupport;

namespace {

// The context is the address of the caller's set. An integer type is not a pointer to text and
// must not be read as one, so it is written as "#" and its number: a version resource, type 16,
// would appear as "#16" and fail the comparison with "BIN". TRUE keeps the enumeration going.
BOOL CALLBACK CollectType(HMODULE, LPWSTR type, LONG_PTR context) {
  auto *types = reinterpret_cast<std::set<std::wstring> *>(context);
  types->insert(IS_INTRESOURCE(type) ? L"#" + std::to_wstring(reinterpret_cast<UINT_PTR>(type))
                                     : std::wstring(type));
  return TRUE;
}

// A resource with a text name is recorded as -1. No expected set holds that value, so a stray
// named entry fails the comparison instead of being passed over.
BOOL CALLBACK CollectId(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR context) {
  auto *ids = reinterpret_cast<std::set<int> *>(context);
  ids->insert(IS_INTRESOURCE(name) ? static_cast<int>(reinterpret_cast<UINT_PTR>(name)) : -1);
  return TRUE;
}

// The numbers of a library run without a gap from PKG_FIRST to lastId; legacy selects which INF
// name belongs to its first file.
struct Library {
  const wchar_t *name;
  bool legacy;
  int lastId;
};
// The 2000/XP library goes on to 107 because it also carries CertMgr.exe (106) and the certificate
// (107). The other two end with the tray program, 105.
const Library kLibraries[] = {
    {L"VocaroRes2000XP.dll", true, 107},
    {L"VocaroResVista7x86.dll", false, 105},
    {L"VocaroResVista7x64.dll", false, 105},
};

}  // namespace

TEST_CASE("each library holds exactly its package files, byte for byte") {
  for (const Library &library : kLibraries) {
    // The names are plain ASCII, so narrowing them character by character loses nothing and gives
    // the test log readable text.
    CAPTURE(std::string(library.name, library.name + wcslen(library.name)));
    DataFileModule file(BesideThisProgram(library.name));
    REQUIRE(file.Get() != nullptr);

    std::set<std::wstring> types;
    EnumResourceTypesW(file.Get(), CollectType, reinterpret_cast<LONG_PTR>(&types));
    CHECK(types == std::set<std::wstring>{L"BIN"});

    std::set<int> ids;
    EnumResourceNamesW(file.Get(), L"BIN", CollectId, reinterpret_cast<LONG_PTR>(&ids));
    std::set<int> expected;
    for (int id = PKG_FIRST; id <= library.lastId; ++id) expected.insert(id);
    // Comparing whole sets catches an extra resource as well as a missing one.
    CHECK(ids == expected);

    for (int id = PKG_FIRST; id <= library.lastId; ++id) {
      CAPTURE(id);
      const wchar_t *name = PackageFileName(id, library.legacy);
      std::wstring staged = StagedFile(name);
      REQUIRE(FileExists(staged));
      // The flag is needed besides the bytes: vocaro.cat is empty, so a missing catalog resource
      // could otherwise pass as equal to its file.
      bool found = false;
      std::vector<unsigned char> bytes = file.Bytes(L"BIN", MAKEINTRESOURCEW(id), &found);
      CHECK(found);
      CHECK(bytes == ReadFileBytes(staged));
    }
  }
}

TEST_CASE("the package files are what the package needs") {
  // The INF of both names is one file; the catalog is empty (a placeholder).
  CHECK(ReadFileBytes(StagedFile(L"QX4410_2000XP.inf")) ==
        ReadFileBytes(StagedFile(L"Vocaro_Vista7.inf")));
  CHECK(FileExists(StagedFile(L"vocaro.cat")));
  CHECK(ReadFileBytes(StagedFile(L"vocaro.cat")).empty());

  std::vector<unsigned char> inf = ReadFileBytes(StagedFile(L"Vocaro_Vista7.inf"));
  // The bytes are taken as single-byte text. An INF saved as UTF-16 would fail every search below,
  // even with the same wording.
  std::string text(inf.begin(), inf.end());
  for (const char *line : {"[Version]", "Class=MEDIA", "CatalogFile=vocaro.cat",
                           "ProviderName=\"orvan\"", "USB\\VID_5A17&PID_0B52&MI_00",
                           "USB\\VID_5A17&PID_0B41&MI_00", "AddService=Vocaro,",
                           "ServiceBinary=%12%\\Vocaro.sys"}) {
    CAPTURE(line);
    CHECK(text.find(line) != std::string::npos);
  }

  // The certificate is DER (a SEQUENCE); the programs are Windows images.
  std::vector<unsigned char> cer = ReadFileBytes(StagedFile(L"orvancodesign.cer"));
  // Stops the case before the first byte is read from a missing or nearly empty file.
  REQUIRE(cer.size() > 100);
  CHECK(cer[0] == 0x30);
  for (const wchar_t *program : {L"Vocaro.sys", L"VocaroCPL.exe", L"VocaroTray.exe", L"CertMgr.exe"}) {
    std::vector<unsigned char> image = ReadFileBytes(StagedFile(program));
    REQUIRE(image.size() > 2);
    CHECK(image[0] == 'M');
    CHECK(image[1] == 'Z');
  }
}

TEST_CASE("a library has no entry point: nothing of it could run even as code") {
  for (const Library &library : kLibraries) {
    CAPTURE(std::string(library.name, library.name + wcslen(library.name)));
    std::vector<unsigned char> image = ReadFileBytes(BesideThisProgram(library.name));
    REQUIRE(image.size() > 0x200);
    const auto *dos = reinterpret_cast<const IMAGE_DOS_HEADER *>(image.data());
    REQUIRE(dos->e_magic == IMAGE_DOS_SIGNATURE);
    const unsigned char *nt = image.data() + dos->e_lfanew;
    // The file header follows the four-byte PE signature. Its layout is the same for 32-bit and
    // 64-bit images, so it can be read before the two are told apart.
    const auto *header = reinterpret_cast<const IMAGE_FILE_HEADER *>(nt + sizeof(DWORD));
    CHECK((header->Characteristics & IMAGE_FILE_DLL) != 0);
    // The file name selects the header layout, then Machine and Magic confirm it. Magic is a
    // REQUIRE because the data directories start at offset 112 of a 64-bit optional header but at
    // 96 of a 32-bit one; with the wrong layout the import size would be read from other fields.
    const bool x64 = wcsstr(library.name, L"x64") != nullptr;
    DWORD entry, importBytes;
    if (x64) {
      const auto *headers = reinterpret_cast<const IMAGE_NT_HEADERS64 *>(nt);
      CHECK(header->Machine == IMAGE_FILE_MACHINE_AMD64);
      REQUIRE(headers->OptionalHeader.Magic == IMAGE_NT_OPTIONAL_HDR64_MAGIC);
      entry = headers->OptionalHeader.AddressOfEntryPoint;
      importBytes = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].Size;
    } else {
      const auto *headers = reinterpret_cast<const IMAGE_NT_HEADERS32 *>(nt);
      CHECK(header->Machine == IMAGE_FILE_MACHINE_I386);
      REQUIRE(headers->OptionalHeader.Magic == IMAGE_NT_OPTIONAL_HDR32_MAGIC);
      entry = headers->OptionalHeader.AddressOfEntryPoint;
      importBytes = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].Size;
    }
    // With an entry point of zero the loader has no DllMain to call.
    CHECK(entry == 0u);
    // At most the terminating import descriptor: no library is imported.
    CHECK(importBytes <= sizeof(IMAGE_IMPORT_DESCRIPTOR));
  }
}

TEST_CASE("the x64 library opens only as a data file in this 32-bit process") {
  std::wstring path = BesideThisProgram(L"VocaroResVista7x64.dll");
  // The loader refuses code built for another machine type, while opening as a data file does not
  // depend on the machine. The handle is freed only in the failing case, so that a wrongly loaded
  // module does not stay for later cases.
  HMODULE asCode = LoadLibraryW(path.c_str());
  CHECK(asCode == nullptr);
  if (asCode) FreeLibrary(asCode);
  DataFileModule asData(path);
  REQUIRE(asData.Get() != nullptr);
  bool found = false;
  std::vector<unsigned char> tray = asData.Bytes(L"BIN", MAKEINTRESOURCEW(PKG_TRAY), &found);
  CHECK(found);
  CHECK(tray == ReadFileBytes(StagedFile(L"VocaroTray.exe")));
}

TEST_CASE("the installer's library is opened as a data file, not loaded as a module") {
  std::wstring path = BesideThisProgram(L"VocaroResVista7x86.dll");
  HMODULE library = LoadPackageLibrary(path.c_str());
  REQUIRE(library != nullptr);
  // LoadPackageLibrary keeps the handle for the whole process, and PackageLibrary returns that
  // same one.
  CHECK(PackageLibrary() == library);
  // A data file is not in the process's module list.
  CHECK(GetModuleHandleW(L"VocaroResVista7x86.dll") == nullptr);
  // Once one is loaded, another path changes nothing.
  std::wstring other = BesideThisProgram(L"VocaroRes2000XP.dll");
  CHECK(LoadPackageLibrary(other.c_str()) == library);
}

TEST_CASE("a library cut short counts as incomplete; the whole one as complete") {
  ScratchFolder folder(L"truncated");
  for (const Library &library : kLibraries) {
    std::wstring path = BesideThisProgram(library.name);
    CHECK(ImageFileComplete(path.c_str()));
    std::vector<unsigned char> image = ReadFileBytes(path);
    // Makes sure that each fixed length below is a real cut, shorter than the whole file.
    REQUIRE(image.size() > 0x1000);
    // The lengths run from nothing at all, through 63 (one byte short of the 64-byte DOS header),
    // to a file lacking only its last byte. Each cut is written over the one before it.
    for (size_t keep : {size_t(0), size_t(63), size_t(0x100), size_t(0x200), image.size() / 2,
                        image.size() - 1}) {
      CAPTURE(keep);
      std::wstring cut = folder.Path(library.name);
      REQUIRE(WriteFileBytes(cut, std::vector<unsigned char>(image.begin(), image.begin() + keep)));
      CHECK_FALSE(ImageFileComplete(cut.c_str()));
    }
  }
  // Not an image at all, and no file.
  CHECK_FALSE(ImageFileComplete(StagedFile(L"Vocaro_Vista7.inf").c_str()));
  CHECK_FALSE(ImageFileComplete(folder.Path(L"missing.dll").c_str()));
}

TEST_CASE("the image rule over headers and file size") {
  std::vector<unsigned char> image =
      ReadFileBytes(BesideThisProgram(L"VocaroResVista7x86.dll"));
  REQUIRE(image.size() > 0x400);
  // Only the first 0x400 bytes are offered as headers, while the file size is passed separately:
  // the rule works from the section table and does not need the section data in memory.
  const size_t headers = 0x400;
  CHECK(ImageSectionsInFile(image.data(), headers, image.size()));
  // One byte less must already fail, which holds because the last section's data reaches the end
  // of the file. Data appended to the library after linking would break this check.
  CHECK_FALSE(ImageSectionsInFile(image.data(), headers, image.size() - 1));
  CHECK_FALSE(ImageSectionsInFile(nullptr, 0, image.size()));
  CHECK_FALSE(ImageSectionsInFile(image.data(), 0x40, image.size()));  // no room for the PE header

  auto broken = image;
  broken[0] = 'X';  // no DOS signature
  CHECK_FALSE(ImageSectionsInFile(broken.data(), headers, broken.size()));
  // Starts again from the intact image, so that each case has a single defect.
  broken = image;
  IMAGE_DOS_HEADER dos;
  std::memcpy(&dos, image.data(), sizeof dos);
  broken[dos.e_lfanew] = 'X';  // no PE signature
  CHECK_FALSE(ImageSectionsInFile(broken.data(), headers, broken.size()));
  broken = image;
  // The value is 15 below the largest LONG. Adding the 248 bytes of the 32-bit PE headers in
  // signed 32-bit arithmetic would overflow, so this also covers a bounds check that adds before
  // it compares.
  LONG beyond = 0x7FFFFFF0;  // the PE header beyond the bytes read
  std::memcpy(broken.data() + offsetof(IMAGE_DOS_HEADER, e_lfanew), &beyond, sizeof beyond);
  CHECK_FALSE(ImageSectionsInFile(broken.data(), headers, broken.size()));
}
