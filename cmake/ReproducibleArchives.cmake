# Run by CPack once it has made the archives (CPACK_POST_BUILD_SCRIPTS): CPack stamps each entry
# with the files' own times and owners, in the order the staging folder lists them, so each archive
# is rewritten with the commit's time (SOURCE_DATE_EPOCH, or the source's last commit) in name order.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(epoch "$ENV{SOURCE_DATE_EPOCH}")
else()
  execute_process(COMMAND git -C "${CPACK_MIVO_SOURCE_DIR}" log -1 --format=%ct
    OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endif()
foreach(archive IN LISTS CPACK_PACKAGE_FILES)
  execute_process(COMMAND python3 "${CPACK_MIVO_SOURCE_DIR}/cmake/reproducible_zip.py" "${archive}" "${epoch}"
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
