// installer/files/OwnerOnlySecurity.cpp
#include "installer/files/OwnerOnlySecurity.h"

#include "core/KernelHandle.h"

bool OwnerOnlySecurity::Build() {
  built_ = false;
  HANDLE raw = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &raw)) return false;
  KernelHandle token(raw);
  DWORD size = 0;
  GetTokenInformation(token.Get(), TokenUser, nullptr, 0, &size);
  if (size == 0) return false;
  tokenUser_.assign(size, 0);
  if (!GetTokenInformation(token.Get(), TokenUser, tokenUser_.data(), size, &size)) return false;
  PSID user = reinterpret_cast<TOKEN_USER *>(tokenUser_.data())->User.Sid;

  // One ACE; specific rights, so that the system has no generic ones to split
  // into an effective and an inherit-only entry.
  const DWORD aclSize =
      sizeof(ACL) + sizeof(ACCESS_ALLOWED_ACE) - sizeof(DWORD) + GetLengthSid(user);
  acl_.assign(aclSize, 0);
  PACL acl = reinterpret_cast<PACL>(acl_.data());
  if (!InitializeAcl(acl, aclSize, ACL_REVISION) ||
      !AddAccessAllowedAceEx(acl, ACL_REVISION, OBJECT_INHERIT_ACE | CONTAINER_INHERIT_ACE,
                             FILE_ALL_ACCESS, user) ||
      !InitializeSecurityDescriptor(&descriptor_, SECURITY_DESCRIPTOR_REVISION) ||
      !SetSecurityDescriptorDacl(&descriptor_, TRUE, acl, FALSE) ||
      !SetSecurityDescriptorControl(&descriptor_, SE_DACL_PROTECTED, SE_DACL_PROTECTED))
    return false;
  attributes_ = {sizeof attributes_, &descriptor_, FALSE};
  built_ = true;
  return true;
}
