// The second install step: the INF is copied into the system's INF store.
// With no device seen, nothing else happens.
#include <doctest/doctest.h>
#include <windows.h>
#include <string>
#include "InfStore.h"
#include "installer/setup/DriverInstall.h"
#include "tests/support/FileBytes.h"

using testsupport::FileExists;
using testsupport::WriteFileText;

namespace {

// An INF with its catalog in a folder of its own; removed with its store copy.
struct PackageFolder {
  std::wstring folder, inf, copy;
  PackageFolder(const wchar_t *name, bool withCatalog) {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    folder = std::wstring(temp) + name;
    CreateDirectoryW(folder.c_str(), nullptr);
    inf = folder + L"\\vocarotest9731.inf";
    // Without a maker the text ends inside [Version], where CatalogFile belongs.
    std::string text = InfText("orvan", "MEDIA") + "CatalogFile=vocarotest.cat\r\n";
    WriteFileText(inf, text);
    if (withCatalog) WriteFileText(folder + L"\\vocarotest.cat", "");
  }
  ~PackageFolder() {
    DeleteFileW(inf.c_str());
    DeleteFileW((folder + L"\\vocarotest.cat").c_str());
    RemoveDirectoryW(folder.c_str());
    if (!copy.empty()) {
      DeleteFileW(copy.c_str());
      DeleteFileW((copy.substr(0, copy.size() - 3) + L"PNF").c_str());
    }
  }
};

}  // namespace

TEST_CASE("the INF and its catalog are copied into the INF store") {
  PackageFolder package(L"vocaro-install-1", true);
  wchar_t copy[MAX_PATH] = {};
  REQUIRE(CopyOemInf(package.inf.c_str(), copy, MAX_PATH) == 0);
  package.copy = copy;
  CHECK(FileExists(copy));
  std::wstring store = StorePath(L"");
  CHECK(_wcsnicmp(copy, store.c_str(), store.size()) == 0);
}

TEST_CASE("without a device the install step only copies the INF and succeeds") {
  PackageFolder package(L"vocaro-install-2", true);
  CHECK(InstallDriver(package.inf.c_str(), false) != 0);
  wchar_t copy[MAX_PATH] = {};
  // Copying the same INF again names the copy already in the store.
  REQUIRE(CopyOemInf(package.inf.c_str(), copy, MAX_PATH) == 0);
  package.copy = copy;
  CHECK(FileExists(copy));
  // A buffer too small for the copy's path gets no path, never a cut one.
  wchar_t small[8] = L"old";
  CHECK(CopyOemInf(package.inf.c_str(), small, 8) == 0);
  CHECK(small[0] == 0);
}

TEST_CASE("an INF that cannot be copied fails the step") {
  wchar_t copy[MAX_PATH] = L"unchanged";
  CHECK(CopyOemInf(L"C:\\no-such-folder\\missing.inf", copy, MAX_PATH) == -9999);
  CHECK(InstallDriver(L"C:\\no-such-folder\\missing.inf", true) == 0);
  std::wstring tooLong = L"C:\\" + std::wstring(300, L'a') + L".inf";
  CHECK(CopyOemInf(tooLong.c_str(), copy, MAX_PATH) == -9999);
  CHECK(UpdateDriver(L"USB\\VID_5A17&PID_0B52&MI_00", tooLong.c_str()) == -9999);
}
