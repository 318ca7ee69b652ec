/*
 * Edits a string from typed keys and shows it through the object's Text. An update handles a tap
 * first, so the focus is settled before keys are read, then applies the keys and redraws. Typing
 * and outside callers both go through set, which cuts to maxLength and raises changed only if the
 * value differs.
 */
#include "engine/render/text_field.h"

#include <algorithm>

#include "engine/input/picking.h"
#include "engine/render/text.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr int kBlinkTicks = kTicksPerSecond / 2;
constexpr float kPlaceholderAlpha = 0.5f;

// UTF-8 continuation bytes have the form 10xxxxxx, so counting the other bytes counts characters.
bool beginsCharacter(char byte) { return (byte & 0xc0) != 0x80; }

void dropLastCharacter(std::string& utf8) {
  while (!utf8.empty() && !beginsCharacter(utf8.back())) utf8.pop_back();
  if (!utf8.empty()) utf8.pop_back();
}

void shorten(std::string& utf8, int length) {
  for (auto count = std::ranges::count_if(utf8, beginsCharacter); count > length; --count)
    dropLastCharacter(utf8);
}

}  // namespace

REGISTER_COMPONENT(TextField);

void TextField::set(std::string value) {
  shorten(value, maxLength);
  if (value == value_) return;
  value_ = std::move(value);
  ticksIdle_ = 0;
  refresh();
  changed.raise(value_);
}

void TextField::focus() {
  focused_ = true;
  ticksIdle_ = 0;
  refresh();
}

void TextField::endEdit() {
  if (!focused_) return;
  focused_ = false;
  refresh();
  editEnded.raise(value_);
}

void TextField::onUpdate() {
  if (const auto touch = input().touch(TouchPhase::Began))
    pick(touch->point) == object() ? focus() : endEdit();
  if (!focused_) return;
  ++ticksIdle_;
  takeTyping();
  refresh();
}

// Keys gather in a copy, so a batch goes through set once; those after an enter that ends the edit
// are dropped.
void TextField::takeTyping() {
  std::string edited = value_;
  for (const char key : input().typedText()) {
    if (key == '\n' && !multiline) {
      set(std::move(edited));
      return endEdit();
    }
    if (key == '\b') {
      // Cut first, or keys past the limit would absorb the backspace: with a maxLength of 3,
      // "abcd" and a backspace leave "ab".
      shorten(edited, maxLength);
      dropLastCharacter(edited);
    } else {
      edited += key;
    }
  }
  set(std::move(edited));
}

void TextField::refresh() {
  Text& text = *get<Text>();
  const bool prompting = value_.empty() && !placeholder.empty();
  text.set(prompting ? placeholder : value_);
  // Scaled only when the state flips, so repeated refreshes don't compound it: an alpha of 0.8
  // goes to 0.4 and back.
  if (prompting != dimmed_) text.color.a *= prompting ? kPlaceholderAlpha : 1 / kPlaceholderAlpha;
  dimmed_ = prompting;
  const bool caretLit = focused_ && ticksIdle_ / kBlinkTicks % 2 == 0;
  text.caret = !caretLit ? Caret::None : prompting ? Caret::AtStart : Caret::AtEnd;
}

void TextField::load(const Fields& fields) {
  fields.read("placeholder", placeholder);
  fields.read("maxLength", maxLength);
  fields.read("multiline", multiline);
}

}  // namespace engine
