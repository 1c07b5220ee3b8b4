// The real installer in a Traditional Chinese system (the zh_tw prefix):
// its caption, group box, log and button in that language; the results
// filled into the lines stay English.
#include <doctest/doctest.h>
#include <windows.h>
#include <string>
#include <vector>
#include "InstallState.h"
#include "InstallerRun.h"
#include "StandinClient.h"
#include "WideText.h"
#include "tests/support/PrefixLanguage.h"

using testsupport::kPrefixLanguage;

TEST_CASE("the checks speak Traditional Chinese") {
  REQUIRE(kPrefixLanguage.picked == UiLanguage::TraditionalChinese);
  REQUIRE(GetACP() == kPrefixLanguage.codePage);
  ClearInstallation();
  REQUIRE(standin::RegisterHeadsets() == L"");
  InstallerRun run(L"C:\\vocaro-language");
  std::vector<InstallerSnapshot> seen;
  REQUIRE(run.WaitReady(seen));
  CHECK(run.GroupText() == L"處理狀態");
  CHECK(run.ButtonText() == L"安裝");
  CHECK(run.Log() == L"檢查版本 : Windows Vista | 7 (32 Bits )\r\n檢查作業系統 : OK.\r\n"
                     L"檢查安裝包 : Not Install.\r\n檢查裝置 : Found.\r\n");
  run.Close();
  CHECK(run.WaitExit());
}
