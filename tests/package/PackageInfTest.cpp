// tests/package/PackageInfTest.cpp
// The package's INF as Windows' setup functions read it: the fields the
// installer matches on, models for both headsets, and the service that loads
// the stand-in driver under the name the device fixture uses.
#include <doctest/doctest.h>
#include <windows.h>
#include <setupapi.h>
#include <string>

#include "StandinClient.h"

namespace {

std::wstring StagedFile(const wchar_t *name) {
  std::string unix = VOCARO_PACKAGE_STAGE;  // on Wine's Z: drive
  std::wstring path = L"Z:";
  for (char c : unix) path += c == '/' ? L'\\' : static_cast<wchar_t>(c);
  return path + L"\\" + name;
}

class Inf {
 public:
  explicit Inf(const std::wstring &path)
      : h_(SetupOpenInfFileW(path.c_str(), nullptr, INF_STYLE_WIN4, nullptr)) {}
  ~Inf() { if (h_ != INVALID_HANDLE_VALUE) SetupCloseInfFile(h_); }
  Inf(const Inf &) = delete;
  Inf &operator=(const Inf &) = delete;
  bool Open() const { return h_ != INVALID_HANDLE_VALUE; }

  // Field of the first line of key in section, strings substituted; "-" when absent.
  std::wstring Field(const wchar_t *section, const wchar_t *key, DWORD field) const {
    INFCONTEXT line;
    if (!SetupFindFirstLineW(h_, section, key, &line)) return L"-";
    return FieldOf(line, field);
  }
  // The lines of a section as "key=field1,field2" for the first two fields.
  std::wstring Lines(const wchar_t *section) const {
    std::wstring text;
    INFCONTEXT line;
    for (BOOL more = SetupFindFirstLineW(h_, section, nullptr, &line); more;
         more = SetupFindNextLine(&line, &line))
      text += FieldOf(line, 0) + L"=" + FieldOf(line, 1) + L"," + FieldOf(line, 2) + L";";
    return text;
  }

 private:
  static std::wstring FieldOf(INFCONTEXT &line, DWORD field) {
    wchar_t text[512];
    if (!SetupGetStringFieldW(&line, field, text, 512, nullptr)) return L"-";
    return text;
  }
  HINF h_;
};

}  // namespace

TEST_CASE("both INF names hold the package INF that setup reads") {
  for (const wchar_t *name : {L"QX4410_2000XP.inf", L"Vocaro_Vista7.inf"}) {
    Inf inf(StagedFile(name));
    REQUIRE(inf.Open());
    // What the installer's package check matches: "orvan" in the provider, class "MEDIA".
    CHECK(inf.Field(L"Version", L"Provider", 1).find(L"orvan") != std::wstring::npos);
    CHECK(inf.Field(L"Version", L"Class", 1) == L"MEDIA");
    CHECK(inf.Field(L"Version", L"ClassGUID", 1) == L"{4d36e96c-e325-11ce-bfc1-08002be10318}");
    CHECK(inf.Field(L"Version", L"CatalogFile", 1) == L"vocaro.cat");

    // Models for both headsets, undecorated (2000) and NTx86 (XP and later).
    CHECK(inf.Field(L"Manufacturer", nullptr, 1) == L"Vocaro");
    CHECK(inf.Field(L"Manufacturer", nullptr, 2) == L"NTx86");
    const std::wstring models =
        L"Vocaro USB Headset (0B52)=Vocaro.Install,USB\\VID_5A17&PID_0B52&MI_00;"
        L"Vocaro USB Headset (0B41)=Vocaro.Install,USB\\VID_5A17&PID_0B41&MI_00;";
    CHECK(inf.Lines(L"Vocaro") == models);
    CHECK(inf.Lines(L"Vocaro.NTx86") == models);

    // The service the device fixture starts, loading Vocaro.sys from drivers.
    CHECK(inf.Field(L"Vocaro.Install.Services", L"AddService", 1) == standin::kServiceName);
    CHECK(inf.Field(L"Vocaro.Install.Services", L"AddService", 2) == L"0x00000002");
    CHECK(inf.Field(L"Vocaro.Install", L"CopyFiles", 1) == L"Vocaro.CopyFiles");
    CHECK(inf.Lines(L"Vocaro.CopyFiles") == L"Vocaro.sys=Vocaro.sys,-;");
    CHECK(inf.Field(L"SourceDisksFiles", L"Vocaro.sys", 1) == L"1");
    CHECK(inf.Field(L"Vocaro.Service", L"ServiceType", 1) == L"1");  // kernel driver
    CHECK(inf.Field(L"Vocaro.Service", L"StartType", 1) == L"3");    // on demand
    wchar_t drivers[MAX_PATH];
    GetSystemDirectoryW(drivers, MAX_PATH);
    std::wstring binary = inf.Field(L"Vocaro.Service", L"ServiceBinary", 1);
    CHECK(_wcsicmp(binary.c_str(), (std::wstring(drivers) + L"\\drivers\\Vocaro.sys").c_str()) == 0);
  }
}
