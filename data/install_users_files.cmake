# Installs each of `users_files` and `users_program` unless the system directory has it already.

file(MAKE_DIRECTORY "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")

# Names match without regard to case, so a second spelling would hide the user's own file.
function(install_unless_present file type)
    cmake_path(GET file FILENAME name)
    execute_process(
        COMMAND find "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/" -maxdepth 1 -iname "${name}"
        OUTPUT_VARIABLE present COMMAND_ERROR_IS_FATAL ANY)
    if(present STREQUAL "")
        file(INSTALL "${file}" DESTINATION "${CMAKE_INSTALL_PREFIX}" TYPE ${type})
    endif()
endfunction()

foreach(file IN LISTS users_files)
    install_unless_present("${file}" FILE)
endforeach()
install_unless_present("${users_program}" PROGRAM)
