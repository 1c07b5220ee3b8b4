// installer/InstallerMessages.cpp
#include "installer/InstallerMessages.h"

#include "core/TextConversion.h"

// Turns a message id into wide text in one of three languages. Each language has a table of 8-bit
// strings in the order of InstallerMessageId; the constructor borrows one table, Text converts an
// entry anew on each call, and Format puts an argument into the result. The arguments defined here
// are wide already and are not translated. They carry their own CR LF, which the edit control
// needs to break a line.
const wchar_t kCheckOk[] = L"OK.\r\n";
const wchar_t kCheckFail[] = L"Fail.\r\n";
const wchar_t kPackageInstalled[] = L"Installed.\r\n";
const wchar_t kPackageMissing[] = L"Not Install.\r\n";
const wchar_t kDeviceFound[] = L"Found.\r\n";
const wchar_t kDeviceMissing[] = L"Not Found.\r\n";
// The installing line has no result to show, so its argument only ends the line.
const wchar_t kInstallingTail[] = L" \r\n";
const wchar_t kMessageBoxCaption[] = L"VocaroInstaller";

namespace {

// Wide characters a converted message may take.
constexpr int kMessageCapacity = 256;

// The order must match the enum in all three tables. A table with too few texts would still
// compile and leave null pointers at its end.
const char *const kEnglish[kInstallerMessageCount] = {
    "Check Version : %s",
    "Check OS : %s",
    "Check Driver Packet : %s",
    "Check Decvice : %s",
    "Installing ....%s",
    "Process Status",
    "Unsupported operation system version, please download current one.",
    "Install",
    "Uninstall",
    "Install / Uninstall operation fail, please re-boot or re-download.",
    "Install / Uninstall operation Success!",
};

// Big5 (code page 950) bytes. A Big5 trail byte may be an ASCII letter or a
// backslash, hence the split literals.
const char *const kTraditionalChinese[kInstallerMessageCount] = {
    "\xC0\xCB\xAC" "d\xAA\xA9\xA5\xBB : %s",
    "\xC0\xCB\xAC" "d\xA7@\xB7~\xA8t\xB2\xCE : %s",
    "\xC0\xCB\xAC" "d\xA6w\xB8\xCB\xA5] : %s",
    "\xC0\xCB\xAC" "d\xB8\xCB\xB8m : %s",
    "\xA6w\xB8\xCB\xA4\xA4 ....%s",
    "\xB3" "B\xB2z\xAA\xAC\xBA" "A",
    "\xA5\xBC\xA4\xE4\xB4\xA9\xAA\xBA\xA7@\xB7~\xA8t\xB2\xCE\xAA\xA9\xA5\xBB\xA1" "A\xBD\xD0"
    "\xA4U\xB8\xFC\xA5\xBF\xBDT\xAA\xBA\xAB\xCA\xB8\xCB\xA1" "C",
    "\xA6w\xB8\xCB",
    "\xB2\xBE\xB0\xA3",
    "\xA6w\xB8\xCB / \xB2\xBE\xB0\xA3 \xBE\xDE\xA7@\xA5\xA2\xB1\xD1\xA1" "A\xBD\xD0\xAD\xAB\xB7s"
    "\xB6}\xBE\xF7\xA9\xCE\xA4U\xB8\xFC\xB7s\xAA\xA9\xA6w\xB8\xCB\xB5{\xA6\xA1\xA1" "C",
    "\xA6w\xB8\xCB / \xB2\xBE\xB0\xA3 \xBE\xDE\xA7@\xA6\xA8\xA5\\\xA1" "C",
};

// GBK (code page 936) bytes.
const char *const kSimplifiedChinese[kInstallerMessageCount] = {
    "\xBC\xEC\xB2\xE9\xB0\xE6\xB1\xBE : %s",
    "\xBC\xEC\xB2\xE9\xD7\xF7\xD2\xB5\xCF\xB5\xCD\xB3 : %s",
    "\xBC\xEC\xB2\xE9\xB0\xB2\xD7\xB0\xB0\xFC : %s",
    "\xBC\xEC\xB2\xE9\xD7\xB0\xD6\xC3 : %s",
    "\xB0\xB2\xD7\xB0\xD6\xD0 ....%s",
    "\xB4\xA6\xC0\xED\xD7\xB4\xCC\xAC",
    "\xCE\xB4\xD6\xA7\xD4\xAE\xB5\xC4\xD7\xF7\xD2\xB5\xCF\xB5\xCD\xB3\xB0\xE6\xB1\xBE\xA3\xAC"
    "\xC7\xEB\xCF\xC2\xD4\xD8\xD5\xFD\xC8\xB7\xB5\xC4\xB7\xE2\xD7\xB0\xA1\xA3",
    "\xB0\xB2\xD7\xB0",
    "\xD2\xC6\xB3\xFD",
    "\xB0\xB2\xD7\xB0 / \xD2\xC6\xB3\xFD \xB2\xD9\xD7\xF7\xCA\xA7\xB0\xDC\xA3\xAC\xC7\xEB\xD6\xD8"
    "\xD0\xC2\xBF\xAA\xBB\xFA\xBB\xF2\xCF\xC2\xD4\xD8\xD0\xC2\xB0\xE6\xB0\xB2\xD7\xB0\xB3\xCC"
    "\xCA\xBD\xA1\xA3",
    "\xB0\xB2\xD7\xB0 / \xD2\xC6\xB3\xFD \xB2\xD9\xD7\xF7\xB3\xC9\xB9\xA6\xA1\xA3",
};

}  // namespace

// The tables are static, so the returned pointer stays valid for the whole run and is not freed.
const char *const *InstallerMessageTexts(UiLanguage language) {
  return ForUiLanguage<const char *const *>(language, kEnglish, kTraditionalChinese,
                                            kSimplifiedChinese);
}

// "Check OS : %s" with "OK.\r\n" gives "Check OS : OK.\r\n". The argument is inserted as it is, so
// a percent sign inside it has no effect, and null counts as empty text.
std::wstring FillMessage(const std::wstring &format, const wchar_t *argument) {
  std::wstring text = format;
  size_t at = text.find(L"%s");
  if (at != std::wstring::npos) text.replace(at, 2, argument ? argument : L"");
  return text;
}

InstallerMessages::InstallerMessages() : texts(InstallerMessageTexts(GetUiLanguage())) {}

InstallerMessages::InstallerMessages(UiLanguage language)
    : texts(InstallerMessageTexts(language)) {}

InstallerMessages::~InstallerMessages() = default;

std::wstring InstallerMessages::Text(InstallerMessageId id) const {
  // An enum based on int can hold values outside the table, so both ends are tested before
  // indexing.
  if (id < 0 || id >= kInstallerMessageCount) return L"";
  wchar_t text[kMessageCapacity];
  if (!ToWide(texts[id], text, kMessageCapacity)) return L"";
  return text;
}

// The message is converted first and filled afterwards, so the argument never passes through the
// code page and keeps its characters. When Text gives an empty string there is no %s to fill, and
// the argument is dropped with it.
std::wstring InstallerMessages::Format(InstallerMessageId id, const wchar_t *argument) const {
  return FillMessage(Text(id), argument);
}
