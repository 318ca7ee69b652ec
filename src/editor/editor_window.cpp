/*
 * Opens an SDL window with an OpenGL context and runs the level editor in it until the window is
 * closed. Each pass feeds the waiting SDL events to ImGui and to EditorWindow, then draws one
 * frame. EditorWindow turns clicks, keys and buttons into calls on a LevelEditor, which owns the
 * pieces, and shows them through a LevelView, whose bitmap becomes a texture behind the panels.
 * The controls are rebuilt from the LevelEditor's state in each frame, so a change made by a
 * button shows in the level one frame later.
 */
#include "editor/editor_window.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <imgui_stdlib.h>

#include <array>

#include "editor/level_view.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"

namespace editor {

namespace {

namespace fs = std::filesystem;

// The controls are laid out for this size, and scaled to the window.
constexpr float kLayoutWidth = 1280;
// Layout units equal window units at 1280 by 600. The same two numbers give the size of the
// level's bitmap, so a larger window stretches the picture.
constexpr float kLayoutHeight = 600;
const ImVec2 kButton{160, 50};
const ImVec2 kPromptSize{300, 100};
constexpr float kPanelWidth = 190;
constexpr float kPanelMargin = 10;
constexpr float kPaletteWidth = 230;
constexpr const char* kSavePrompt = "Do you Want to Save The Changes you made?";
constexpr const char* kOverwritePrompt = "File Already exists. Do you want to Override?";

// Every template that a level may hold, by the name that a level file gives it.
std::vector<std::string> levelObjectTemplates() {
  // One known template is looked up only to learn which folder it lies in. The palette is then
  // whatever XML files that folder holds.
  const std::optional<fs::path> cannon = engine::resources::locate("templates/LC_Objects/p_Cannon");
  if (!cannon) throw engine::Error("the level objects' templates are missing");
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(cannon->parent_path())) {
    if (entry.is_regular_file() && entry.path().extension() == ".xml")
      names.push_back(entry.path().stem().string());
  }
  // A directory is listed in no set order, so sorting keeps the palette the same from run to run.
  std::ranges::sort(names);
  return names;
}

// The text being typed into the nine fields, kept between frames because ImGui holds no lasting
// copy of it.
struct Fields {
  std::array<std::array<std::string, 3>, 3> rows;  // position, rotation, scale; x, y, z
  std::optional<game::LevelObject> shown;          // what they were filled from

  // Refills the texts only when the piece differs from the one they came from, so half-typed text
  // survives from frame to frame. A drag, a nudge or a successful Set changes the piece and so
  // rewrites all nine fields. Without a piece they are filled with zeros.
  void fillFrom(const Piece* piece) {
    const game::LevelObject object = piece ? piece->object : game::LevelObject{.scale = engine::Vec3(0)};
    if (shown == object && piece) return;
    const engine::Vec3 vectors[] = {object.position, object.rotation, object.scale};
    for (int row = 0; row < 3; ++row) {
      for (int axis = 0; axis < 3; ++axis) rows[row][axis] = fmt::format("{:g}", vectors[row][axis]);
    }
    // Left empty without a piece, so the next selection is sure to refill the fields.
    shown = piece ? std::optional(object) : std::nullopt;
  }
};

class EditorWindow {
 public:
  EditorWindow(const fs::path& folder, std::function<void(int, const fs::path&)> play, SDL_Window* window)
      : editor_(folder, levelObjectTemplates()),
        play_(std::move(play)),
        window_(window),
        view_({static_cast<int>(kLayoutWidth), static_cast<int>(kLayoutHeight)}) {
    // Only the base image is ever uploaded. The default minifying filter expects mipmaps and would
    // leave the texture incomplete, so a plain linear filter is set.
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    editor_.message = fmt::format("working folder {}", folder.string());
  }

  // Takes one SDL event. Pointer and key actions on the level are skipped while ImGui wants the
  // mouse or the keyboard, so that a click on a button or typing in a field does not also edit the
  // level.
  void handle(const SDL_Event& event) {
    const ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
      case SDL_MOUSEBUTTONDOWN:
        // The held buttons are tracked even over a panel, since R, S and D read them and a release
        // must not be missed.
        if (event.button.button == SDL_BUTTON_LEFT) leftHeld_ = true;
        if (event.button.button == SDL_BUTTON_RIGHT) rightHeld_ = true;
        if (!io.WantCaptureMouse) pickAt({event.button.x, event.button.y});
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) leftHeld_ = false;
        if (event.button.button == SDL_BUTTON_RIGHT) rightHeld_ = false;
        break;
      case SDL_MOUSEMOTION:
        if ((leftHeld_ || rightHeld_) && !io.WantCaptureMouse)
          editor_.dragTo(engine::Vec3(worldPoint({event.motion.x, event.motion.y}), 0));
        break;
      case SDL_KEYDOWN:
        if (!io.WantCaptureKeyboard) press(event.key.keysym.sym, event.key.repeat != 0);
        break;
      default: break;
    }
  }

  // Draws one frame. The scale is set before the outlines and panels, which all use it: a window
  // of 1920 by 900 gives 1.5 on both axes. The image and the outlines share the background list,
  // so the later outlines lie on top of the image and both lie behind the panels.
  void frame() {
    drawLevel();
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    scale_ = {width / kLayoutWidth, height / kLayoutHeight};
    ImGui::GetBackgroundDrawList()->AddImage(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(texture_)),
                                             {0, 0}, {float(width), float(height)});
    outlineSelection();
    controls();
    palette();
    prompts();
  }

 private:
  // Maps a pointer position, given in window units, through the camera into the level. The
  // window's size is asked for anew, as events arrive before the frame updates scale_.
  engine::Vec2 worldPoint(engine::Vec2 windowPoint) {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    const engine::Camera& camera = view_.world().camera;
    return camera.toWorld(engine::Renderer::toScreenPoint(camera, windowPoint, engine::Vec2(width, height)));
  }

  // Maps a point of the level to the window. Screen height counts upwards and window height
  // downwards, hence the 1 - y. The middle of the screen, 0.5 on both axes, lands at (960, 450) in
  // a window of 1920 by 900.
  ImVec2 windowPoint(engine::Vec2 world) {
    const engine::Camera& camera = view_.world().camera;
    const engine::Vec2 screen = camera.toScreen(world) / camera.screenSize();
    return {screen.x * kLayoutWidth * scale_.x, (1 - screen.y) * kLayoutHeight * scale_.y};
  }

  // A click that hits no piece changes nothing: the selection stays until it is cleared. The index
  // comes from the pieces last drawn, and pick() checks it against the present ones.
  void pickAt(engine::Vec2 pointer) {
    if (const std::optional<std::size_t> piece = view_.pieceAt(worldPoint(pointer))) editor_.pick(*piece);
  }

  // Held arrows and R, S and D act again with each key repeat, while Space and C act once per
  // press.
  void press(SDL_Keycode key, bool repeated) {
    switch (key) {
      case SDLK_RIGHT: return editor_.nudge({LevelEditor::kNudge, 0});
      case SDLK_LEFT: return editor_.nudge({-LevelEditor::kNudge, 0});
      case SDLK_UP: return editor_.nudge({0, LevelEditor::kNudge});
      case SDLK_DOWN: return editor_.nudge({0, -LevelEditor::kNudge});
      case SDLK_r: return editor_.turn(leftHeld_);
      case SDLK_s: return editor_.grow(leftHeld_, rightHeld_);
      case SDLK_d: return editor_.shrink(leftHeld_, rightHeld_);
      case SDLK_DELETE: return editor_.deleteSelected();
      case SDLK_SPACE:
        if (!repeated) editor_.clearSelection();
        return;
      case SDLK_c:
        if (!repeated) editor_.copySelected();
        return;
      default: return;
    }
  }

  void drawLevel() {
    std::vector<Piece> pieces = editor_.pieces();
    // Rendering the level is done in software and is skipped while no object has changed. Group
    // membership is not compared, since the outlines show it and not the bitmap. The first draw is
    // forced, because an empty level would equal the empty drawn_ and leave the texture without an
    // image.
    if (drawnOnce_ && pieces.size() == drawn_.size() &&
        std::ranges::equal(pieces, drawn_,
                           [](const Piece& a, const Piece& b) { return a.object == b.object; }))
      return;
    const engine::Bitmap& frame = view_.draw(pieces, editor_.selected());
    glBindTexture(GL_TEXTURE_2D, texture_);
    // The source format matches the view's bitmap, whose bytes run blue, green, red, alpha.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, frame.width, frame.height, 0, GL_BGRA, GL_UNSIGNED_BYTE,
                 frame.pixels.data());
    drawn_ = std::move(pieces);
    drawnOnce_ = true;
  }

  void outlineSelection() {
    ImDrawList* list = ImGui::GetBackgroundDrawList();
    for (std::size_t i = 0; i < editor_.pieces().size(); ++i) {
      const Piece& piece = editor_.pieces()[i];
      // The selected piece is yellow even when it is also in the group. The other group members
      // are blue.
      const bool selected = editor_.selected() == i;
      if (!selected && !piece.inGroup) continue;
      const engine::Vec2 centre(piece.object.position);
      const ImU32 colour = selected ? IM_COL32(255, 220, 60, 255) : IM_COL32(120, 200, 255, 255);
      list->AddCircle(windowPoint(centre), 10 * scale_.y, colour, 0, 3);
    }
  }

  // Shrinks the window's font until the text fits, so that no label runs out of its place.
  static void fitFont(const char* text, float room) {
    // The text must be measured at full size, as CalcTextSize uses the scale in force. A text 190
    // wide in a room of 152 then gets the scale 0.8.
    ImGui::SetWindowFontScale(1);
    const float needed = ImGui::CalcTextSize(text).x;
    if (needed > room) ImGui::SetWindowFontScale(room / needed);
  }

  // Takes place and size in layout units and returns true in the frame in which the button is
  // clicked. The font scale goes back to 1, or the text after it in the same window would shrink
  // too.
  bool button(const char* label, ImVec2 at, ImVec2 size) {
    ImGui::SetCursorPos({at.x * scale_.x, at.y * scale_.y});
    fitFont(label, size.x * scale_.x - 2 * ImGui::GetStyle().FramePadding.x);
    const bool pressed = ImGui::Button(label, {size.x * scale_.x, size.y * scale_.y});
    ImGui::SetWindowFontScale(1);
    return pressed;
  }

  // A line of the left panel, at its left margin.
  void panelText(const std::string& text, float top) {
    ImGui::SetCursorPos({kPanelMargin * scale_.x, top * scale_.y});
    fitFont(text.c_str(), (kPanelWidth - 2 * kPanelMargin) * scale_.x);
    ImGui::TextUnformatted(text.c_str());
    ImGui::SetWindowFontScale(1);
  }

  void controls() {
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({kPanelWidth * scale_.x, kLayoutHeight * scale_.y});
    ImGui::Begin("Level", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
    // mayPlay() is asked only after a click, because it opens the save prompt when the level is
    // unsaved.
    if (button("Play", {10, 10}, kButton) && editor_.mayPlay()) playLevel();
    if (button("Reset", {10, 70}, kButton)) editor_.reset();
    if (button("Save", {10, 130}, kButton)) editor_.save();
    if (button("Edit", {10, 190}, {80, 50})) editor_.readBack();
    ImGui::SetCursorPos({100 * scale_.x, 202 * scale_.y});
    ImGui::SetNextItemWidth(70 * scale_.x);
    ImGui::InputText("##level", &editor_.levelNumberText);
    // The string grows with what is typed, so the limit is applied by cutting it afterwards.
    if (editor_.levelNumberText.size() > LevelEditor::kLongestLevelNumber)
      editor_.levelNumberText.resize(LevelEditor::kLongestLevelNumber);

    // Drawn between Begin and End, so the selected piece's rows belong to this same window.
    selectionPanel();
    const std::string group = fmt::format("Move Group : {}", editor_.doMoveGroup ? "True" : "False");
    if (button(group.c_str(), {10, 480}, kButton)) editor_.toggleMoveGroup();
    const std::string multiple =
        fmt::format("Can Multi Select : {}", editor_.doSelectMultiple ? "True" : "False");
    if (button(multiple.c_str(), {10, 540}, kButton)) editor_.toggleMultiSelect();
    ImGui::End();

    // What the author should know, along the foot of the level.
    ImGui::SetNextWindowPos({kPanelWidth * scale_.x, (kLayoutHeight - 30) * scale_.y});
    // The strip fills the space between the two side panels: 1280 - 190 - 230 = 860 layout units.
    ImGui::SetNextWindowSize({(kLayoutWidth - kPanelWidth - kPaletteWidth) * scale_.x, 30 * scale_.y});
    ImGui::Begin("Message", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
    ImGui::TextUnformatted(fmt::format("{}{}", editor_.isSaved ? "" : "(unsaved) ", editor_.message).c_str());
    ImGui::End();
  }

  void selectionPanel() {
    // Comes before the early return, so that losing the selection also clears the fields.
    fields_.fillFrom(editor_.selectedPiece());
    if (!editor_.selectedPiece()) return;
    const game::LevelObject& object = editor_.selectedPiece()->object;
    // Copies of the three vectors: the labels keep this frame's values even when Set changes the
    // piece halfway through the loop.
    const engine::Vec3 vectors[] = {object.position, object.rotation, object.scale};
    constexpr const char* kRowNames[] = {"Position", "Rotation", "Scale"};
    constexpr float kLabelTop[] = {250, 320, 400};
    constexpr float kFieldTop[] = {280, 350, 430};
    for (int row = 0; row < 3; ++row) {
      const engine::Vec3 shown = vectors[row];
      panelText(fmt::format("{} : ({:.2f}, {:.2f}, {:.2f})", kRowNames[row], shown.x, shown.y, shown.z),
                kLabelTop[row]);
      for (int axis = 0; axis < 3; ++axis) {
        ImGui::SetCursorPos({(10 + 40.0f * axis) * scale_.x, kFieldTop[row] * scale_.y});
        ImGui::SetNextItemWidth(35 * scale_.x);
        // The fields all share one label, so ImGui tells them apart by the pushed number, 0 to 8.
        // The Set buttons use 100 to 102, clear of those.
        ImGui::PushID(row * 3 + axis);
        ImGui::InputText("##field", &fields_.rows[row][axis]);
        if (fields_.rows[row][axis].size() > LevelEditor::kLongestLevelNumber)
          fields_.rows[row][axis].resize(LevelEditor::kLongestLevelNumber);
        ImGui::PopID();
      }
      ImGui::PushID(100 + row);
      if (button("Set", {130, kFieldTop[row]}, {50, 35})) {
        const auto& texts = fields_.rows[row];
        // The cast relies on Row listing position, rotation and scale in the order of the rows
        // here.
        editor_.setRow(static_cast<LevelEditor::Row>(row), texts[0], texts[1], texts[2]);
      }
      ImGui::PopID();
    }
    panelText(object.name, 465);
  }

  void palette() {
    ImGui::SetNextWindowPos({(kLayoutWidth - kPaletteWidth) * scale_.x, 0});
    ImGui::SetNextWindowSize({kPaletteWidth * scale_.x, kLayoutHeight * scale_.y});
    ImGui::Begin("Palette", nullptr,
                 ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse);
    for (const std::string& name : editor_.palette()) {
      // A new piece starts at the level's origin. The editor ignores the click while a piece is
      // selected or multi-select is on.
      if (ImGui::Selectable(name.c_str())) editor_.addFromPalette(name, {0, 0});
    }
    ImGui::End();
  }

  // Shows the prompt that the LevelEditor asks for. Its prompt field is the request, and the ImGui
  // popup follows it.
  void prompts() {
    using Prompt = LevelEditor::Prompt;
    if (editor_.prompt == Prompt::Save) ImGui::OpenPopup(kSavePrompt);
    if (editor_.prompt == Prompt::Overwrite) ImGui::OpenPopup(kOverwritePrompt);
    // Draws one popup, if it is open, and runs the chosen answer. Both answers must take back
    // their request in editor_.prompt, or the popup would open again in the next frame.
    const auto prompt = [&](const char* title, const char* yes, const char* no, auto onYes, auto onNo) {
      // As wide as the title needs, and centred as the layout has it.
      const float width = std::max(kPromptSize.x * scale_.x, ImGui::CalcTextSize(title).x + 20);
      const ImVec2 window = ImGui::GetIO().DisplaySize;
      ImGui::SetNextWindowPos(
          {std::floor(window.x / 2 - width / 2), std::floor(window.y / 2 - kPromptSize.y / 2 * scale_.y)});
      ImGui::SetNextWindowSize({width, kPromptSize.y * scale_.y});
      if (!ImGui::BeginPopupModal(title, nullptr, ImGuiWindowFlags_NoResize)) return;
      if (button(yes, {20, 35}, {120, 50})) {
        onYes();
        ImGui::CloseCurrentPopup();
      }
      if (button(no, {160, 35}, {120, 50})) {
        onNo();
        ImGui::CloseCurrentPopup();
      }
      ImGui::EndPopup();
    };
    // Save may itself ask for the overwrite prompt, which then opens in the next frame. Discard
    // only closes the prompt: the pieces stay, and so does the unsaved mark.
    prompt(
        kSavePrompt, "Save", "Discard", [&] { editor_.save(); }, [&] { editor_.prompt = Prompt::None; });
    prompt(
        kOverwritePrompt, "Yes", "No", [&] { editor_.answerOverwrite(true); },
        [&] { editor_.answerOverwrite(false); });
  }

  // Plays the file on disk and not the pieces in memory. The number may have been retyped since
  // the save, so the file is checked for even though mayPlay() has agreed.
  void playLevel() {
    const std::optional<int> level = LevelEditor::levelNumber(editor_.levelNumberText);
    if (!level || !fs::exists(editor_.levelPath(*level))) {
      editor_.message = "save the level under its number first, then play it";
      return;
    }
    play_(*level, editor_.levelPath(*level));
    editor_.message = fmt::format("playing level {} in the game", *level);
  }

  LevelEditor editor_;
  std::function<void(int, const fs::path&)> play_;
  SDL_Window* window_;
  LevelView view_;
  GLuint texture_ = 0;
  // The pieces that the texture shows now, compared in drawLevel().
  std::vector<Piece> drawn_;
  bool drawnOnce_ = false;
  Fields fields_;
  // Window units per layout unit on each axis, renewed in every frame.
  ImVec2 scale_{1, 1};
  bool leftHeld_ = false;
  bool rightHeld_ = false;
};

}  // namespace

// Sets up SDL, the window, OpenGL and ImGui in that order, since each needs the one before, and
// takes them down in reverse after the loop. A failing SDL step throws with SDL's own reason.
int runEditorWindow(const fs::path& workingFolder, const std::function<void(int, const fs::path&)>& play) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw engine::Error("cannot start SDL: {}", SDL_GetError());
  // The attributes count only for windows and contexts made after them. OpenGL 3.0 goes with the
  // GLSL version 130 given to ImGui below.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_Window* window =
      SDL_CreateWindow("Grimsprawl level editor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       static_cast<int>(kLayoutWidth), static_cast<int>(kLayoutHeight),
                       SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) throw engine::Error("cannot open a window: {}", SDL_GetError());
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) throw engine::Error("cannot use OpenGL: {}", SDL_GetError());
  SDL_GL_MakeCurrent(window, context);
  // Waiting for the display's refresh is what paces the loop, which has no delay of its own.
  SDL_GL_SetSwapInterval(1);

  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  // Keeps ImGui from writing its window layout to a file.
  ImGui::GetIO().IniFilename = nullptr;
  ImGui::StyleColorsDark();
  ImGui_ImplSDL2_InitForOpenGL(window, context);
  ImGui_ImplOpenGL3_Init("#version 130");

  {
    // The inner block ends the editor and its level view while SDL and the OpenGL context still
    // exist.
    EditorWindow editor(workingFolder, play, window);
    for (bool open = true; open;) {
      for (SDL_Event event; SDL_PollEvent(&event);) {
        ImGui_ImplSDL2_ProcessEvent(&event);
        if (event.type == SDL_QUIT) open = false;
        editor.handle(event);
      }
      // Both backends must begin their frame before ImGui does, as they supply its input and
      // display size.
      ImGui_ImplOpenGL3_NewFrame();
      ImGui_ImplSDL2_NewFrame();
      ImGui::NewFrame();
      editor.frame();
      ImGui::Render();
      int width = 0, height = 0;
      // The viewport counts pixels, which on a high-density display outnumber window units: a
      // window of 1280 by 600 may have 2560 by 1200 of them.
      SDL_GL_GetDrawableSize(window, &width, &height);
      glViewport(0, 0, width, height);
      glClearColor(0, 0, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT);
      ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
      SDL_GL_SwapWindow(window);
    }
  }

  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return EXIT_SUCCESS;
}

}  // namespace editor
