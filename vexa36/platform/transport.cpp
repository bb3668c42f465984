// SPDX-License-Identifier: MIT
#include "platform/transport.h"

namespace vexa36 {

// Maps a failure kind to fixed text; a value outside the enumerators matches no case and leaves
// the switch for "unknown".
const char* failure_name(RequestFailure failure) {
  switch (failure) {
    case RequestFailure::kNone:
      return "none";
    case RequestFailure::kDeviceGone:
      return "device gone";
    case RequestFailure::kRefused:
      return "refused";
    case RequestFailure::kTimedOut:
      return "timed out";
  }
  return "unknown";
}

}  // namespace vexa36
