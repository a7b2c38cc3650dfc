# The stack that Windows programs usually have. A thread would not do, since the emulator can run only one.
target_link_options(robustness_test PRIVATE LINKER:--stack,0x100000)
