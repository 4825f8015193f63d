// Linked into every program of a sanitizer build.

// LeakSanitizer blames Mesa's modules once they are unloaded, and no suppression can name a module that is
// gone. Keeping them loaded ends that and still catches real leaks.
extern "C" int dlclose(void* /*handle*/) {
  return 0;
}

extern "C" const char* __ubsan_default_options() {  // NOLINT(bugprone-reserved-identifier)
  return "print_stacktrace=1";
}
