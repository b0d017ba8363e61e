/*
 * Turns SDL events into calls on the runtime's stage and services. handle takes one event and
 * passes keys and window events on to key and window; quitting and redrawing are only noted in
 * flags for the game loop to read. follow works the other way, bringing cursor and text input in
 * line with the stage after a turn.
 */
#include "app/game/input.h"

#include <utility>

#include "app/game/window.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "platform/stage.h"

namespace game {

namespace {

platform::Stage& stage() { return platform::rt().stage(); }
void raise(platform::AppEvent e) { platform::rt().services().raise(e); }

// Null also when the focused field is not editable, so typing and backspace then do nothing.
platform::TextField* typingField() {
  platform::TextField* f = stage().focus();
  return f && f->editable ? f : nullptr;
}

// Removes the last whole character, not the last byte of one.
void eraseLast(std::string& s) {
  while (!s.empty()) {
    unsigned char c = static_cast<unsigned char>(s.back());
    s.pop_back();
    // In UTF-8 the bytes after a character's first look like 10xxxxxx. For "é", C3 A9, the loop
    // drops A9, goes on, drops C3 and stops.
    if ((c & 0xC0) != 0x80) break;
  }
}

}  // namespace

void Input::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    // SDL also sends mouse events made up from touches; the finger events below carry those.
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) {
        platform::Point p = window_.toStage(e.motion.x, e.motion.y);
        stage().pointerMove(p.x, p.y);
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
        platform::Point p = window_.toStage(e.button.x, e.button.y);
        if (e.type == SDL_MOUSEBUTTONDOWN)
          stage().pointerDown(p.x, p.y);
        else
          stage().pointerUp(p.x, p.y);
      }
      break;
    // Touch is single-point: the first finger down is the pointer until it lifts.
    case SDL_FINGERDOWN:
      if (!finger_) {
        finger_ = e.tfinger.fingerId;
        // SDL gives finger positions as fractions of the window, so they are scaled straight to
        // the stage: x 0.5 is half of kStageWidth.
        stage().pointerDown(e.tfinger.x * platform::kStageWidth, e.tfinger.y * platform::kStageHeight);
      }
      break;
    case SDL_FINGERMOTION:
      if (finger_ == e.tfinger.fingerId)
        stage().pointerMove(e.tfinger.x * platform::kStageWidth, e.tfinger.y * platform::kStageHeight);
      break;
    case SDL_FINGERUP:
      // An empty finger_ equals no id, so events of a second finger, or of one never taken as the
      // pointer, are ignored.
      if (finger_ == e.tfinger.fingerId) {
        finger_.reset();
        stage().pointerUp(e.tfinger.x * platform::kStageWidth, e.tfinger.y * platform::kStageHeight);
      }
      break;
    case SDL_KEYDOWN:
      key(e.key);
      break;
    case SDL_TEXTINPUT:
      if (platform::TextField* f = typingField()) f->type(e.text.text);
      break;
    case SDL_WINDOWEVENT:
      window(e.window);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      raise(platform::AppEvent::Deactivate);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      raise(platform::AppEvent::Activate);
      break;
    default:
      break;
  }
}

void Input::key(const SDL_KeyboardEvent& k) {
  switch (k.keysym.scancode) {
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK:
      // A held key sends repeats; without this check one long press would go back several times.
      if (!k.repeat) raise(platform::AppEvent::Back);
      break;
    case SDL_SCANCODE_BACKSPACE:
      if (platform::TextField* f = typingField(); f && !f->text.empty()) {
        eraseLast(f->text);
        // The text was changed directly, so listeners have to be told here.
        f->dispatch(platform::Ev::Change);
      }
      break;
    default:
      break;
  }
}

void Input::window(const SDL_WindowEvent& w) {
  switch (w.event) {
    case SDL_WINDOWEVENT_LEAVE:
      stage().pointerLeave();
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      raise(platform::AppEvent::Deactivate);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      raise(platform::AppEvent::Activate);
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_EXPOSED:
      redraw_ = true;
      break;
    default:
      break;
  }
}

void Input::follow() {
  window_.setHandCursor(stage().handCursor());
  bool wantText = typingField() != nullptr;
  // SDL is called only when the need for text changes; moving from one editable field to another
  // leaves text input on.
  if (wantText == typing_) return;
  typing_ = wantText;
  if (wantText)
    SDL_StartTextInput();
  else
    SDL_StopTextInput();
}

}  // namespace game
