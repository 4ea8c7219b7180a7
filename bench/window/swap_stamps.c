// Preloaded into the game by frame_rate.sh: writes the time of every buffer swap, one a line.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

typedef struct SDL_Window SDL_Window;

void SDL_GL_SwapWindow(SDL_Window* window) {
  static void (*swap)(SDL_Window*);
  static FILE* out;
  if (!swap) swap = (void (*)(SDL_Window*))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
  swap(window);
  if (!out) out = fopen(getenv("SWAP_LOG"), "w");
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  if (out) fprintf(out, "%.6f\n", now.tv_sec + now.tv_nsec / 1e9), fflush(out);
}
