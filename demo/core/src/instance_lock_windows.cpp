// SPDX-License-Identifier: MIT
// The single-instance lock as a named mutex, owned by its creator and kept
// open until the process ends (or this object goes).
#include <windows.h>

#include "vexa36demo/instance_lock.h"

namespace vexa36demo {

namespace {
// The name is copied into a zero-filled buffer of 128 wide characters.
constexpr int kNameCharacters = 128;
}  // namespace

InstanceLock::~InstanceLock() {
  if (handle_ != nullptr) ::CloseHandle(static_cast<HANDLE>(handle_));
}

std::string InstanceLock::pathFor(const char* name) {
  return std::string("mutex ") + name;
}

InstanceLock::Result InstanceLock::acquire(const char* name) {
  if (handle_ != nullptr) return Result::kAcquired;
  wchar_t wide[kNameCharacters] = {};
  // The lock names are ASCII.
  for (int i = 0; i < kNameCharacters - 1 && name[i] != '\0'; ++i) {
    wide[i] = static_cast<wchar_t>(static_cast<unsigned char>(name[i]));
  }
  HANDLE mutex = ::CreateMutexW(nullptr, TRUE, wide);
  const DWORD error = ::GetLastError();
  if (mutex == nullptr) {
    error_ = static_cast<int>(error);
    return Result::kUnavailable;
  }
  if (error == ERROR_ALREADY_EXISTS) {
    error_ = static_cast<int>(error);
    ::CloseHandle(mutex);
    return Result::kHeldElsewhere;
  }
  handle_ = mutex;
  return Result::kAcquired;
}

}  // namespace vexa36demo
