#include "platform/backend/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <dlfcn.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/Log.h"
#include "platform/audio/AudioDevice.h"
#include "platform/Screen.h"
#include "platform/backend/sdl/FramePacer.h"
#include "platform/backend/sdl/FrameStats.h"
#include "platform/backend/sdl/SdlDisplayDriver.h"
#include "platform/Display.h"
#include "platform/backend/sdl/SdlInput.h"
#include "platform/backend/sdl/SdlPainter.h"
#include "platform/render/Renderer.h"

namespace engine {

namespace {
using Clock = std::chrono::steady_clock;
double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }
constexpr float kMaxDeltaTime = 0.1f;

// When the X connection dies (the server gone, the window killed by the window manager),
// the X library calls this and then ends the process. It is a quit like any other: the game
// is told, so it saves, and the process ends here without touching the lost display again.
extern "C" int QuitOnLostDisplay(void*) {
  Log::Warning("The connection to the display was lost: saving and quitting");
  if (Engine::HasCurrent()) Engine::Current().SendApplicationQuit();
  std::fflush(nullptr);
  std::_Exit(0);
}

// The X library is loaded by SDL itself, so its handler is set through the loaded library
// rather than by linking it here.
void InstallLostDisplayHandler() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "x11") != 0) return;
  void* x11 = ::dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
  if (!x11) return;
  using Handler = int (*)(void*);
  using SetHandler = Handler (*)(Handler);
  if (auto set = reinterpret_cast<SetHandler>(::dlsym(x11, "XSetIOErrorHandler"))) set(QuitOnLostDisplay);
  ::dlclose(x11);  // SDL keeps it loaded
}

// Whether a renderer draws through a GL driver that runs on the CPU (what a machine
// without a graphics driver has). Such a driver fills pixels on several threads at a cost
// that, measured for this game's frames, is well above SDL's own software renderer's.
bool OnSoftwareGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0) return false;
  // The renderer's context is current; glGetString(GL_RENDERER) names the driver.
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!getString) return false;
  constexpr unsigned kGlRenderer = 0x1F01;
  const char* name = reinterpret_cast<const char*>(getString(kGlRenderer));
  if (!name) return false;
  for (const char* cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
    if (std::strstr(name, cpu)) return true;
  return false;
}

// Whether this machine has no graphics device a GL driver could use: on Linux every GPU
// driver shows one under /dev/dri, and without one GL can only draw on the CPU. Known
// before any GL driver is loaded (which alone takes tens of megabytes).
bool NoGraphicsDevice() {
#ifdef __linux__
  const char* video = SDL_GetCurrentVideoDriver();
  if (!video || (std::strcmp(video, "x11") != 0 && std::strcmp(video, "wayland") != 0)) return false;
  std::error_code error;
  return !std::filesystem::exists("/dev/dri", error) || std::filesystem::is_empty("/dev/dri", error);
#else
  return false;
#endif
}
}  // namespace

struct SdlBackend::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* sdlRenderer = nullptr;
  std::unique_ptr<SdlPainter> painter;
  std::unique_ptr<Renderer> renderer;
  SdlInput input;
  FramePacer pacer;
  FrameStats stats;
  bool printStats = false;
  std::FILE* frameLog = nullptr;  // CATFOSTER_FRAME_LOG: one line per frame
  bool videoStarted = false;
  bool controllersStarted = false;

  Clock::time_point frameStart;
  Clock::time_point lastDelta;
  bool haveLastDelta = false;
  long long paintedAtFrameStart = 0;
  bool windowShown = true;

  SdlInput::Geometry Geometry() const {
    SdlInput::Geometry g;
    SDL_GetWindowSize(window, &g.windowWidth, &g.windowHeight);
    if (SDL_GetRendererOutputSize(sdlRenderer, &g.drawableWidth, &g.drawableHeight) != 0)
      SDL_GL_GetDrawableSize(window, &g.drawableWidth, &g.drawableHeight);
    return g;
  }
  bool Visible() const {
    Uint32 flags = SDL_GetWindowFlags(window);
    return (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0 || hiddenOnPurpose;
  }
  bool hiddenOnPurpose = false;
  bool ignoreInput = false;

  // One line of the frame log: the frame's own work, the painting part of it and where that
  // went, and the present, in milliseconds.
  void LogFrame(const Engine& engine, double workSeconds, bool painted, double presentSeconds) {
    SdlPainter::Costs costs = painted ? painter->LastCosts() : SdlPainter::Costs{};
    std::fprintf(frameLog, "%lld %d %.3f %.3f %.3f %.3f %.3f %.3f\n", stats.frames(), engine.ActiveSceneBuildIndex(),
                 workSeconds * 1000.0, costs.paint * 1000.0, costs.raster * 1000.0, costs.text * 1000.0,
                 costs.compose * 1000.0, presentSeconds * 1000.0);
  }

  ~Impl() {
    if (frameLog) std::fclose(frameLog);
    input.CloseControllers();
    if (controllersStarted) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (window) Display::SetDriver(nullptr);
    renderer.reset();
    painter.reset();
    if (sdlRenderer) SDL_DestroyRenderer(sdlRenderer);
    if (window) SDL_DestroyWindow(window);
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    // The last one out also frees what SDL keeps besides its subsystems.
    if (videoStarted && SDL_WasInit(0) == 0) SDL_Quit();
  }
};

SdlBackend::SdlBackend() : impl_(std::make_unique<Impl>()) {
  const char* stats = std::getenv("CATFOSTER_FRAME_STATS");
  impl_->printStats = stats && std::strcmp(stats, "1") == 0;
  if (const char* log = std::getenv("CATFOSTER_FRAME_LOG"); log && *log) {
    impl_->frameLog = std::fopen(log, "w");
    if (impl_->frameLog) std::fputs("frame scene work_ms paint_ms raster_ms text_ms compose_ms present_ms\n", impl_->frameLog);
    else Log::Warning(std::string("The frame log ") + log + " could not be opened");
  }
}

SdlBackend::~SdlBackend() {
  if (impl_->printStats) Log::Info(StatsSummary());
}

namespace {

// Picture and text surfaces are large, short-lived blocks made on several threads. Left to
// itself, malloc raises its mmap threshold after the first such block is freed, so later
// ones come from the heaps of whichever thread made them and the freed space stays held:
// tens of megabytes at 1080p. With a fixed threshold every large block is mapped on its
// own and given back to the system when freed.
void GiveLargeBlocksBack() {
#if defined(__GLIBC__)
  constexpr int kLargeBlockBytes = 256 * 1024;
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

}  // namespace

bool SdlBackend::Init(const SdlBackendOptions& options, std::string* error) {
  GiveLargeBlocksBack();
  auto fail = [&](const std::string& what) {
    if (error) *error = what + ": " + SDL_GetError();
    return false;
  };
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
  SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail("SDL video did not start");
  impl_->videoStarted = true;
  // Without controller support the game still plays by keyboard, mouse and touch.
  impl_->controllersStarted = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;

  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
  impl_->hiddenOnPurpose = options.hidden;
  impl_->ignoreInput = options.ignoreInput;
  impl_->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options.width, options.height, flags);
  if (!impl_->window) return fail("The window could not be opened");
  InstallLostDisplayHandler();

  Uint32 rflags = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  // A software renderer's pixels go straight to the window rather than through a GL
  // texture (by default SDL shows them through GL, which may be a driver that draws on the
  // CPU too). Only the software renderer uses the window's own pixels.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // A renderer named in SDL_RENDER_DRIVER is the player's choice, kept whatever it costs.
  const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  bool keepGl = options.keepSoftwareGl || (chosen && *chosen);
  bool cpuOnly = !keepGl && NoGraphicsDevice();
  if (cpuOnly) Log::Info("No graphics device: drawing with SDL's software renderer, which costs less than GL on the CPU");
  if (!options.softwareRenderer && !cpuOnly)
    impl_->sdlRenderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_ACCELERATED | rflags);
  if (impl_->sdlRenderer && !keepGl && OnSoftwareGl(impl_->sdlRenderer)) {
    Log::Info("The GL driver draws on the CPU: drawing with SDL's software renderer, which costs less");
    SDL_DestroyRenderer(impl_->sdlRenderer);
    impl_->sdlRenderer = nullptr;
  }
  if (!impl_->sdlRenderer) impl_->sdlRenderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_SOFTWARE | rflags);
  if (!impl_->sdlRenderer) return fail("No renderer could be made for the window");

  SDL_DisplayMode mode;
  int display = SDL_GetWindowDisplayIndex(impl_->window);
  if (SDL_GetDesktopDisplayMode(display < 0 ? 0 : display, &mode) == 0 && mode.refresh_rate > 0)
    refreshHz_ = mode.refresh_rate;
  impl_->pacer.SetRefreshRate(refreshHz_);

  Uint32 windowFormat = SDL_GetWindowPixelFormat(impl_->window);
  impl_->painter = std::make_unique<SdlPainter>(
      impl_->sdlRenderer, windowFormat == SDL_PIXELFORMAT_UNKNOWN ? static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888) : windowFormat);
  // A window shows a quick picture at once and sharpens it a moment later, and makes the
  // pictures a scene asks for ahead on workers, so that its frames do not wait for them.
  impl_->painter->textures().SetBackgroundDecoding(true);
  impl_->painter->SetMakesPicturesAhead(true);
  impl_->renderer = std::make_unique<Renderer>(*impl_->painter);
  SDL_StartTextInput();

  auto driver = std::make_unique<SdlDisplayDriver>(impl_->window);
  driver->KeepOnScreen();  // the asked size may not fit this desktop
  Display::SetDriver(std::move(driver));
  auto g = impl_->Geometry();
  Screen::SetSize(g.drawableWidth, g.drawableHeight);
  impl_->stats.MarkWindowOpen();
  return true;
}

float SdlBackend::NextDeltaTime() {
  Clock::time_point now = Clock::now();
  float dt = impl_->haveLastDelta ? static_cast<float>(Seconds(now - impl_->lastDelta))
                                  : static_cast<float>(impl_->pacer.interval());
  impl_->lastDelta = now;
  impl_->haveLastDelta = true;
  return dt < 0 ? 0 : (dt > kMaxDeltaTime ? kMaxDeltaTime : dt);
}

void SdlBackend::BeginFrame(Engine& engine) {
  Impl& m = *impl_;
  m.frameStart = Clock::now();
  if (!m.window) {
    quit_ = true;
    return;
  }
  m.renderer->Attach(engine);
  SdlInput::Geometry g = m.Geometry();
  m.input.BeginFrame(engine.input());
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    const bool quitEvent = e.type == SDL_QUIT || e.type == SDL_APP_TERMINATING ||
                           (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE);
    if (m.ignoreInput && !quitEvent) {
      if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) g = m.Geometry();
      continue;
    }
    switch (e.type) {
      case SDL_QUIT:
        RequestQuit();
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        engine.SendApplicationPause(true);
        Audio::Device().SetPaused(true);  // no music from a phone in the background
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        Audio::Device().SetPaused(false);
        engine.SendApplicationPause(false);
        break;
      case SDL_APP_TERMINATING:  // the system is ending the app: quit, which saves
        RequestQuit();
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) RequestQuit();
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.SendApplicationFocus(false);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.SendApplicationFocus(true);
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) g = m.Geometry();
        break;
      default:
        m.input.Handle(e, engine.input(), g);
        break;
    }
  }
  m.input.EndFrame(engine.input());
  Screen::SetSize(g.drawableWidth, g.drawableHeight);
  m.windowShown = m.Visible();
  m.renderer->SetEnabled(m.windowShown);
  m.paintedAtFrameStart = m.renderer->FramesPainted();
}

void SdlBackend::EndFrame(Engine& engine) {
  Impl& m = *impl_;
  bool painted = m.renderer && m.renderer->FramesPainted() > m.paintedAtFrameStart;
  Clock::time_point workEnd = Clock::now();
  double presentSeconds = 0;
  if (painted) {
    SDL_RenderPresent(m.sdlRenderer);
    presentSeconds = Seconds(Clock::now() - workEnd);
    m.stats.MarkFirstFrameShown();
  }
  m.stats.AddFrame(Seconds(workEnd - m.frameStart), presentSeconds);
  if (m.frameLog)
    m.LogFrame(engine, Seconds(workEnd - m.frameStart), painted, presentSeconds);
  m.pacer.EndFrame(painted, presentSeconds);
}

// The back buffer is undefined after a present: the last frame is painted again and read
// before anything is presented. The caller frees the surface.
static SDL_Surface* ReadBackBuffer(SDL_Renderer* sdl, Renderer& renderer) {
  if (renderer.FramesPainted() == 0) {
    if (!Engine::HasCurrent()) return nullptr;
    renderer.DrawNow(Engine::Current());
  } else {
    renderer.Repaint();
  }
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl, &w, &h);
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
  if (shot && SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ABGR8888, shot->pixels, shot->pitch) != 0) {
    SDL_FreeSurface(shot);
    shot = nullptr;
  }
  return shot;
}

bool SdlBackend::SaveScreenshot(const std::string& path) {
  if (!impl_->renderer) return false;
  SDL_Surface* shot = ReadBackBuffer(impl_->sdlRenderer, *impl_->renderer);
  bool ok = shot && IMG_SavePNG(shot, path.c_str()) == 0;
  if (!ok) Log::Warning("Screenshot " + path + " not written: " + SDL_GetError());
  if (shot) SDL_FreeSurface(shot);
  return ok;
}

Image SdlBackend::CaptureFrame() {
  Image img;
  if (!impl_->renderer) return img;
  SDL_Surface* shot = ReadBackBuffer(impl_->sdlRenderer, *impl_->renderer);
  if (!shot) return img;
  img.width = shot->w;
  img.height = shot->h;
  img.rgba.resize(static_cast<std::size_t>(img.width) * img.height * 4);
  for (int y = 0; y < img.height; ++y) {
    const Uint8* row = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch;
    for (int x = 0; x < img.width; ++x) {
      Uint32 pixel;
      SDL_memcpy(&pixel, row + x * 4, 4);
      Uint8* dst = &img.rgba[(static_cast<std::size_t>(y) * img.width + x) * 4];
      SDL_GetRGBA(pixel, shot->format, &dst[0], &dst[1], &dst[2], &dst[3]);
    }
  }
  SDL_FreeSurface(shot);
  return img;
}

bool SdlBackend::VsyncEffective() const { return impl_->pacer.VsyncEffective(); }

std::string SdlBackend::StatsSummary() const { return impl_->stats.Summary(VsyncEffective(), refreshHz_); }

}  // namespace engine
