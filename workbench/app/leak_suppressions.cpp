// Builds with the address sanitizer: the leak check ignores what the desktop's system libraries
// keep until the process ends (the message bus connection that the windowing plugin opens),
// so that a check of the workbench reports the workbench's own leaks only.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n";
}
#endif
