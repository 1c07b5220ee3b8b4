// installer/files/OwnerOnlySecurity.h
// Security attributes that give the account of this process full control of
// a new folder and of everything made in it, and nobody else anything: the
// access list is protected, so nothing is inherited from the parent folder.
#pragma once
#include <windows.h>
#include <vector>

class OwnerOnlySecurity {
 public:
  OwnerOnlySecurity() = default;
  OwnerOnlySecurity(const OwnerOnlySecurity &) = delete;
  OwnerOnlySecurity &operator=(const OwnerOnlySecurity &) = delete;

  // Reads the account from the process token and builds the descriptor.
  // False when either fails; Attributes() is then null.
  bool Build();
  // For CreateDirectoryW; null until Build succeeded. Valid while this lives.
  SECURITY_ATTRIBUTES *Attributes() { return built_ ? &attributes_ : nullptr; }
  PSECURITY_DESCRIPTOR Descriptor() { return built_ ? &descriptor_ : nullptr; }

 private:
  std::vector<BYTE> tokenUser_;  // TOKEN_USER with the account's SID
  std::vector<BYTE> acl_;
  SECURITY_DESCRIPTOR descriptor_ = {};
  SECURITY_ATTRIBUTES attributes_ = {};
  bool built_ = false;
};
