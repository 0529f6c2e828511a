# SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by CPack after it built the packages (CPACK_POST_BUILD_SCRIPTS).
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(package MATCHES "\\.ddeb$")
    execute_process(COMMAND bash "${CPACK_BKE_PACKAGING_DIR}/finish-dbgsym.sh" "${package}" "${CPACK_PACKAGE_NAME}"
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "could not finish ${package}")
    endif()
  endif()
endforeach()
