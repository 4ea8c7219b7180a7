// Linked into every program of a sanitizer build.

// Fontconfig and the GL driver keep their caches until the process ends.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\nleak:_dri.so\nleak:libEGL_mesa\nleak:libGLX_mesa\nleak:libdbus\n";
}

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

// A library that is unloaded takes with it the pointers to what it still holds.
extern "C" int dlclose(void*) { return 0; }
