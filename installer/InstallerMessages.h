// installer/InstallerMessages.h
// The installer's eleven messages in English, Traditional Chinese (Big5,
// code page 950) and Simplified Chinese (GBK, code page 936), chosen once by
// the system's default language and converted to wide text when used.
#pragma once
#include <string>
#include "core/UiLanguage.h"

enum InstallerMessageId : int {
  MsgCheckVersion = 0,  // texts 0 to 4 hold one %s
  MsgCheckOs = 1,
  MsgCheckPackage = 2,
  MsgCheckDevice = 3,
  MsgInstalling = 4,
  MsgProcessStatus = 5,
  MsgUnsupportedOs = 6,
  MsgInstall = 7,
  MsgUninstall = 8,
  MsgOperationFailed = 9,
  MsgOperationDone = 10,
};
constexpr int kInstallerMessageCount = 11;

// The texts that fill the %s of messages 1 to 4; the same in every language.
extern const wchar_t kCheckOk[];           // "OK.\r\n"
extern const wchar_t kCheckFail[];         // "Fail.\r\n"
extern const wchar_t kPackageInstalled[];  // "Installed.\r\n"
extern const wchar_t kPackageMissing[];    // "Not Install.\r\n"
extern const wchar_t kDeviceFound[];       // "Found.\r\n"
extern const wchar_t kDeviceMissing[];     // "Not Found.\r\n"
extern const wchar_t kInstallingTail[];    // " \r\n"

// The caption of every message box, in every language.
extern const wchar_t kMessageBoxCaption[];  // "VocaroInstaller"

// One language's eleven 8-bit texts, indexed by InstallerMessageId.
const char *const *InstallerMessageTexts(UiLanguage language);

// The format with its first "%s" replaced by argument (the text itself when
// it holds none). Nothing else in the format is interpreted.
std::wstring FillMessage(const std::wstring &format, const wchar_t *argument);

class InstallerMessages {
 public:
  // The language of GetUiLanguage.
  InstallerMessages();
  explicit InstallerMessages(UiLanguage language);
  virtual ~InstallerMessages();

  // The text converted with the system's ANSI code page; empty when it cannot
  // be converted or the id is outside 0 to 10.
  std::wstring Text(InstallerMessageId id) const;
  // Text(id) with its %s filled.
  std::wstring Format(InstallerMessageId id, const wchar_t *argument) const;

  const char *const *texts;  // borrowed: one language's static array
};
