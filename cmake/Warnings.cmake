# Every target of ours compiles with the same warnings; call this on each one.
function(vornaxel_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()
