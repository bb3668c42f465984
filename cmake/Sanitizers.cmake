# SPDX-License-Identifier: MIT
# VEXA36_SANITIZE="address;undefined" or "thread" instruments everything built here.
if(VEXA36_SANITIZE)
  list(JOIN VEXA36_SANITIZE "," _vexa36_sanitizers)
  add_compile_options(-fsanitize=${_vexa36_sanitizers} -fno-omit-frame-pointer
                      -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${_vexa36_sanitizers})
endif()
