// The installer's message table: the eleven texts of the language the
// prefix's code page can show, converted as the dialog uses them. Built once
// per test language; its row of tests/languages.txt says which texts that are.
#include <doctest/doctest.h>
#include <windows.h>
#include <string>
#include "WideText.h"
#include "installer/InstallerMessages.h"
#include "tests/support/PrefixLanguage.h"

using testsupport::kPrefixLanguage;

namespace {

// Indexed by InstallerMessageId, so the order must follow that enum. The array has a fixed size: a
// text too many does not compile, but one too few leaves a null pointer at the end. Odd spellings
// are the expected texts, not slips to correct here.
const wchar_t *const kEnglish[kInstallerMessageCount] = {
    L"Check Version : %s",
    L"Check OS : %s",
    L"Check Driver Packet : %s",
    L"Check Decvice : %s",
    L"Installing ....%s",
    L"Process Status",
    L"Unsupported operation system version, please download current one.",
    L"Install",
    L"Uninstall",
    L"Install / Uninstall operation fail, please re-boot or re-download.",
    L"Install / Uninstall operation Success!",
};

// Same order as the English table, with %s in the same five entries, the first to the fifth.
const wchar_t *const kTraditional[kInstallerMessageCount] = {
    L"檢查版本 : %s",
    L"檢查作業系統 : %s",
    L"檢查安裝包 : %s",
    L"檢查裝置 : %s",
    L"安裝中 ....%s",
    L"處理狀態",
    L"未支援的作業系統版本，請下載正確的封裝。",
    L"安裝",
    L"移除",
    L"安裝 / 移除 操作失敗，請重新開機或下載新版安裝程式。",
    L"安裝 / 移除 操作成功。",
};

const wchar_t *const kSimplified[kInstallerMessageCount] = {
    L"检查版本 : %s",
    L"检查作业系统 : %s",
    L"检查安装包 : %s",
    L"检查装置 : %s",
    L"安装中 ....%s",
    L"处理状态",
    L"未支援的作业系统版本，请下载正确的封装。",
    L"安装",
    L"移除",
    L"安装 / 移除 操作失败，请重新开机或下载新版安装程式。",
    L"安装 / 移除 操作成功。",
};

// The expected texts of one language.
const wchar_t *const *ExpectedTexts(UiLanguage language) {
  switch (language) {
    case UiLanguage::TraditionalChinese: return kTraditional;
    case UiLanguage::SimplifiedChinese: return kSimplified;
    case UiLanguage::English: break;
  }
  return kEnglish;
}

const UiLanguage kLanguage = kPrefixLanguage.shown;
const wchar_t *const *const kExpected = ExpectedTexts(kLanguage);

}  // namespace

TEST_CASE("each of the eleven texts converts to its wide text") {
  MESSAGE("language " << kPrefixLanguage.name);
  REQUIRE(GetACP() == kPrefixLanguage.codePage);
  InstallerMessages messages(kLanguage);
  for (int id = 0; id < kInstallerMessageCount; ++id) {
    CAPTURE(id);
    CHECK(messages.Text(static_cast<InstallerMessageId>(id)) == std::wstring(kExpected[id]));
  }
  CHECK(messages.Text(static_cast<InstallerMessageId>(11)) == L"");
  CHECK(messages.Text(static_cast<InstallerMessageId>(-1)) == L"");
}

TEST_CASE("the check lines fill the %s with results that are the same in every language") {
  InstallerMessages messages(kLanguage);
  std::wstring format = kExpected[MsgCheckOs];
  // Cuts off the two characters of %s, which must therefore end the format: "Check OS : %s" has 13
  // characters and leaves the 11 of "Check OS : ".
  std::wstring prefix = format.substr(0, format.size() - 2);
  CHECK(messages.Format(MsgCheckOs, kCheckOk) == prefix + L"OK.\r\n");
  CHECK(messages.Format(MsgCheckOs, kCheckFail) == prefix + L"Fail.\r\n");
  format = kExpected[MsgInstalling];
  // The tail brings a space before the line break, so the English line reads "Installing .... " up
  // to its end.
  CHECK(messages.Format(MsgInstalling, kInstallingTail) ==
        format.substr(0, format.size() - 2) + L" \r\n");
  // Texts without a %s are used as they are.
  CHECK(messages.Format(MsgInstall, L"ignored") == std::wstring(kExpected[MsgInstall]));
}

TEST_CASE("the system's default language picks the table") {
  // 0x0804 in the Simplified Chinese prefix picks English: Simplified Chinese
  // is only for the bare language 0x0004.
  REQUIRE(GetSystemDefaultLangID() == kPrefixLanguage.systemLanguage);
  CHECK(InstallerMessages().texts == InstallerMessageTexts(kPrefixLanguage.picked));
}

TEST_CASE("FillMessage replaces the first %s and interprets nothing else") {
  struct Case { const wchar_t *format; const wchar_t *argument; const wchar_t *text; };
  // The rows cover the edges: a second %s stays as it is, other % signs are not treated as
  // formats, an inserted "%s" is not replaced again, and a null argument counts as empty text.
  const Case cases[] = {
      {L"Check OS : %s", L"OK.\r\n", L"Check OS : OK.\r\n"},
      {L"%s", L"", L""},
      {L"no argument", L"x", L"no argument"},
      {L"%s and %s", L"a", L"a and %s"},
      {L"100%d %s", L"%s", L"100%d %s"},
      {L"Check : %s", nullptr, L"Check : "},
  };
  for (const Case &c : cases) CHECK(FillMessage(c.format, c.argument) == std::wstring(c.text));
  // These constants are spelled out so that a change to one of them shows up here; the installer's
  // logs are compared with the same words in the other tests.
  CHECK(std::wstring(kMessageBoxCaption) == L"VocaroInstaller");
  CHECK(std::wstring(kPackageInstalled) == L"Installed.\r\n");
  CHECK(std::wstring(kPackageMissing) == L"Not Install.\r\n");
  CHECK(std::wstring(kDeviceFound) == L"Found.\r\n");
  CHECK(std::wstring(kDeviceMissing) == L"Not Found.\r\n");
}
