// Linked into every program of a sanitizer build.

// LeakSanitizer blames Mesa's modules once they are unloaded, and no suppression can name a module that is
// gone. Keeping them loaded ends that and still catches real leaks.
extern "C" int dlclose(void* /*handle*/) {
  return 0;
}

extern "C" const char* __ubsan_default_options() {  // NOLINT(bugprone-reserved-identifier)
  return "print_stacktrace=1";
}

// GCC 12's sanitizers guess the size of a loaded module's thread-local block from its address. Now and then
// they guess wrong, and the leak check at exit crashes on the range. The blocks are scanned without the guess
// too.
extern "C" const char* __asan_default_options() {  // NOLINT(bugprone-reserved-identifier)
  return "intercept_tls_get_addr=0";
}
