/* Preloaded into the game by real-game: writes one line for every frame the
 * game presents to the file named by PELTO_PRESENT_LOG, "TIME UPLOADED DRAWN
 * SENT": the wall-clock time in nanoseconds, the picture's pixels uploaded to
 * the texture since the present before, the window pixels drawn from it, and
 * the window pixels sent to the window system (a renderer's present sends the
 * whole window, an update of the window's picture only its rectangles).
 * Built by the script with the system's C compiler; never part of the game. */
#define _GNU_SOURCE
#include <SDL.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

static long long uploaded;
static long long drawn;

static long long area(const SDL_Rect *r, long long whole) { return r ? (long long)r->w * r->h : whole; }

int SDL_UpdateTexture(SDL_Texture *texture, const SDL_Rect *rect, const void *pixels, int pitch) {
    static int (*real)(SDL_Texture *, const SDL_Rect *, const void *, int);
    if (!real) real = (int (*)(SDL_Texture *, const SDL_Rect *, const void *, int))dlsym(RTLD_NEXT, __func__);
    int w = 0, h = 0;
    SDL_QueryTexture(texture, NULL, NULL, &w, &h);
    uploaded += area(rect, (long long)w * h);
    return real(texture, rect, pixels, pitch);
}

int SDL_RenderCopy(SDL_Renderer *renderer, SDL_Texture *texture, const SDL_Rect *from, const SDL_Rect *to) {
    static int (*real)(SDL_Renderer *, SDL_Texture *, const SDL_Rect *, const SDL_Rect *);
    if (!real) real = (int (*)(SDL_Renderer *, SDL_Texture *, const SDL_Rect *, const SDL_Rect *))dlsym(RTLD_NEXT, __func__);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    drawn += area(to, (long long)w * h);
    return real(renderer, texture, from, to);
}

static void logPresent(long long sent) {
    static int log = -2;
    if (log == -2) {
        const char *path = getenv("PELTO_PRESENT_LOG");
        log = path ? open(path, O_WRONLY | O_CREAT | O_APPEND, 0644) : -1;
    }
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    char line[128];
    int n = snprintf(line, sizeof line, "%lld %lld %lld %lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec,
                     uploaded, drawn, sent);
    if (log >= 0 && write(log, line, (size_t)n) != n) {
        close(log);
        log = -1;
    }
    uploaded = 0;
    drawn = 0;
}

void SDL_RenderPresent(SDL_Renderer *renderer) {
    static void (*real)(SDL_Renderer *);
    if (!real) real = (void (*)(SDL_Renderer *))dlsym(RTLD_NEXT, __func__);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    real(renderer);
    logPresent((long long)w * h);
}

int SDL_UpdateWindowSurfaceRects(SDL_Window *window, const SDL_Rect *rects, int count) {
    static int (*real)(SDL_Window *, const SDL_Rect *, int);
    if (!real) real = (int (*)(SDL_Window *, const SDL_Rect *, int))dlsym(RTLD_NEXT, __func__);
    int result = real(window, rects, count);
    long long sent = 0;
    for (int i = 0; i < count; ++i) sent += area(&rects[i], 0);
    logPresent(sent);
    return result;
}
