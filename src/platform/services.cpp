/*
 * Holds the one set of services, made on the first call.
 */
#include "platform/services.h"

namespace platform {

Services& Services::Current() {
  static Services current;
  return current;
}

}  // namespace platform
