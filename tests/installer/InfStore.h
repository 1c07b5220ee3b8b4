// tests/installer/InfStore.h
// Test INFs in the system's INF store (C:\windows\inf), named oemN.inf as
// Windows names the copies it makes, and removed again by the fixture.
#pragma once
#include <windows.h>
#include <string>
#include <vector>

// The text of an INF with the given provider and class; "%Maker%" as the
// provider is resolved through a [Strings] entry Maker = maker.
std::string InfText(const std::string &provider, const std::string &infClass,
                    const std::string &maker = "");

// Full path of a file in the INF store.
std::wstring StorePath(const std::wstring &fileName);

// Writes INFs (and a .PNF beside each) into the store; deletes them all,
// and anything left of them, when it goes.
class InfStoreFixture {
 public:
  InfStoreFixture() = default;
  ~InfStoreFixture();
  InfStoreFixture(const InfStoreFixture &) = delete;
  InfStoreFixture &operator=(const InfStoreFixture &) = delete;

  void Add(const std::wstring &fileName, const std::string &text, bool withPnf = true);
  const std::vector<std::wstring> &Names() const { return names_; }

 private:
  std::vector<std::wstring> names_;
};

// Removes every oem*.inf of the store whose text names the given provider
// word (left-overs of earlier runs), so that a test sees only its own.
void RemoveStoreInfsMentioning(const char *word);
