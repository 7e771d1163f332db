# zelvane_product_code(<target>): marks a library or program as part of the shipped program.
# It throws nothing and asks no object for its type, so it is built without exceptions and
# without run-time type information: then neither the exception runtime, the unwinder, the
# demangler of the terminate handler nor the threads runtime they need is linked into
# Zelvane.exe. Both targets build the product code alike; the tests keep both features.
function(zelvane_product_code target)
  target_compile_options(${target} PRIVATE -fno-exceptions -fno-rtti)
  if(WIN32)
    # Nothing unwinds through the product, so its functions need no unwind tables; a debugger
    # finds the frames in the separate debug information.
    target_compile_options(${target} PRIVATE -fno-asynchronous-unwind-tables -fno-unwind-tables)
  endif()
endfunction()
