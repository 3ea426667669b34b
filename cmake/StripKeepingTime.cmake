# Run by the Windows install with --strip for each library: strips ${library} with ${strip} and
# keeps the time in its header. Stripping writes SOURCE_DATE_EPOCH there (the commit's, in cpack)
# or the clock's time, where a library carries the date of its own sources: the toolkit's from
# tools/windows/build-deps.sh, the compiler's runtime libraries from Debian's build of them.
function(read_le32 file offset result)
    file(READ ${file} bytes OFFSET ${offset} LIMIT 4 HEX)
    string(REGEX REPLACE "^(..)(..)(..)(..)$" "\\4\\3\\2\\1" big_endian "${bytes}")
    math(EXPR value "0x${big_endian}")
    set(${result} ${value} PARENT_SCOPE)
endfunction()

# The PE header's offset is at 0x3c; its time stamp follows the signature and two 16-bit fields.
read_le32(${library} 60 header)
math(EXPR time_offset "${header} + 8")
read_le32(${library} ${time_offset} time)
execute_process(COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${time}
    ${strip} --strip-unneeded ${library} COMMAND_ERROR_IS_FATAL ANY)
