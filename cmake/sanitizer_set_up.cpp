// Linked into every program of a sanitizer build. The options and suppressions are compiled in, so
// that a program started with `env -i`, as the journeys start the real game, runs with them too.

#if defined(__has_feature) && __has_feature(thread_sanitizer)

// The first report ends the program with status 66, which fails the test that started it, even when
// the program would have left through `_exit`. The stack of both sides of a lock-order inversion
// shows where each lock was taken. A game whose display goes away ends at once with `_exit`, and
// leaves its threads unjoined on purpose: that is no fault.
extern "C" const char* __tsan_default_options() {
  return "halt_on_error=1:exitcode=66:second_deadlock_stack=1:report_thread_leaks=0"
         ":external_symbolizer_path=" ORVANTA_SYMBOLIZER;
}

// Each of these lies wholly inside a library, whose own locks and atomics ThreadSanitizer cannot see.
// `called_from_lib` stops it watching what the library asks of the C library, which suits one whose
// threads run only its own code and whose locks order nothing of ours:
// - the GL driver, whose rasteriser threads lock and destroy mutexes of its own, and the compiler
//   that it builds its shaders with;
// - libzip, whose reading of an entry's date reaches glibc's mktime, which frees and copies the name
//   of the time zone on every call when TZ is unset, under a lock of glibc's own.
// The sound servers' client libraries, PulseAudio's and PipeWire's with its plug-ins, are only kept
// out of the reports: their loops' locks and the joins of their threads order the game's own sound
// code, and so must still be seen. So is the text's:
// cairo reads what fontconfig keeps in its caches, under fontconfig's own locks.
extern "C" const char* __tsan_default_suppressions() {
  return "called_from_lib:_dri.so\n"
         "called_from_lib:libLLVM\n"
         "called_from_lib:libzip.so\n"
         "race:libpulse.so\n"
         "race:libpulsecommon\n"
         "race:libpipewire\n"
         "race:/spa-0.2/\n"
         "race:libfontconfig.so\n"
         "race:libcairo.so\n";
}

#else

// Fontconfig and the GL driver keep their caches until the process ends. The sound server's client
// library, as SDL's driver for that server uses it, leaves behind what a connection held when the
// server goes away under it.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\nleak:_dri.so\nleak:libEGL_mesa\nleak:libGLX_mesa\nleak:libdbus\n"
         "leak:libpulse.so\n";
}

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

#endif

// A library that is unloaded takes with it the pointers to what it still holds.
extern "C" int dlclose(void*) { return 0; }
