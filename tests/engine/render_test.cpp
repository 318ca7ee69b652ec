/*
 * Draws small scenes and checks the pixels that come out. Many tests build objects with make, call
 * shoot to save the world as a picture and read it back into shot_, then look up world points in
 * it, so shoot has to come first and again after a change. The tests of Renderer draw into a
 * surface in memory, as into a window, and compare it with a fresh screenshot. Others look at the
 * painting of one sprite, or at the text and input of a field.
 */
#include "engine/render/renderer.h"

#include "engine/render/bitmap.h"
#include "engine/render/sprite_artwork.h"
#include "engine/render/text_layout.h"
#include "engine/resources/sprite_library.h"
#include "support/world_test.h"

#include <SDL.h>
#include <SDL_image.h>

#include <functional>

using namespace engine;

namespace {

constexpr Pixel kBlack{.a = 255};
constexpr Pixel kRed{.r = 255, .a = 255};
constexpr Pixel kGreen{.g = 255, .a = 255};
constexpr Pixel kBlue{.b = 255, .a = 255};

class RenderTest : public WorldTest {
 protected:
  // A hundred units of a view box make one world unit. The flag and the stripe start at x = 0, so
  // they reach to the right from their object's position and do not lie around it. The flag's
  // slice keeps 50 units, or 0.5, at either end.
  RenderTest() {
    addResource("sprites/test.svg", R"(<svg>
      <symbol id="white" viewBox="-50 -50 100 100"><rect x="-50" y="-50" width="100" height="100" fill="#fff"/></symbol>
      <symbol id="flag" viewBox="0 -50 150 100" data-slice="50 0 50 0">
        <rect y="-50" width="150" height="100" fill="#f00"/>
        <rect x="50" y="-50" width="100" height="100" fill="#0f0"/>
        <rect x="100" y="-50" width="50" height="100" fill="#00f"/>
      </symbol></svg>)");
    addResource("sprites/dusk.svg", R"(<svg><symbol id="dusk" viewBox="-50 -50 100 100">
      <rect x="-50" y="-50" width="100" height="50" fill="#f00" fill-opacity="0.5"/>
      <rect x="-50" y="0" width="100" height="50" fill="#0f0"/>
      </symbol></svg>)");
    addResource("sprites/tiles.svg", R"(<svg><symbol id="stripe" viewBox="0 -50 100 100">
      <rect y="-50" width="50" height="100" fill="#f00"/><rect x="50" y="-50" width="50" height="100" fill="#00f"/>
      </symbol></svg>)");
  }

  void shoot() {
    const TemporaryFolder folder;
    saveScreenshot(world(), folder.path() / "shot.png");
    shot_ = Bitmap::take(IMG_Load((folder.path() / "shot.png").c_str()));
  }

  // The pixels in which a window's frame, in RGB888, differs from the last screenshot.
  int differingFromShot(const SDL_Surface& window) const {
    const auto* drawn = static_cast<const uint32_t*>(window.pixels);
    int differing = 0;
    // Walks both pictures as one run of pixels, which needs them equal in size and the surface's
    // rows free of padding. The mask drops the byte that RGB888 leaves unused; red 1, green 2 and
    // blue 3 pack to 0x010203.
    for (int i = 0; i < window.w * window.h; ++i) {
      const Pixel whole = shot_.pixels[i];
      differing += (drawn[i] & 0xffffff) != (uint32_t{whole.r} << 16 | whole.g << 8 | whole.b);
    }
    return differing;
  }

  Pixel seenAt(float x, float y) const {
    const PixelSize point = camera().toScreen({x, y});
    // Screen points count up from the bottom while the bitmap's rows count down from the top: in a
    // shot 720 high, y = 0 is row 719.
    return shot_.at(point.x, shot_.height - 1 - point.y);
  }

  // The dusk picture at the middle over a blue one: its clear top half blends with the blue, its solid bottom
  // hides it, and the blue shows alone at `blueAt`, beyond the dusk.
  void expectDuskOverBlue(Vec2 blueAt) {
    shoot();
    // Half-clear red over full blue leaves 0.5 * 255 = 127.5 of either, which may round up or
    // down.
    const Pixel top = seenAt(0, 0.5f);
    EXPECT_NEAR(top.r, 128, 2);
    EXPECT_NEAR(top.b, 127, 2);
    EXPECT_EQ(seenAt(0, -0.5f), kGreen);
    EXPECT_EQ(seenAt(blueAt.x, blueAt.y), kBlue);
  }

  // The part of the world in which anything was drawn.
  Rect inked() const {
    // Inside out at first, so that the first inked pixel sets both corners. It stays that way if
    // nothing was drawn.
    Rect box{Vec2(1e9f), Vec2(-1e9f)};
    for (int y = 0; y < shot_.height; ++y) {
      for (int x = 0; x < shot_.width; ++x) {
        if (shot_.at(x, y) == kBlack) continue;
        const Vec2 point = camera().toWorld(Vec2(x, shot_.height - 1 - y) + 0.5f);
        box = box.unitedWith({point, point});
      }
    }
    return box;
  }

  Bitmap shot_;
};

TEST_F(RenderTest, NearerAndThenNewerIsOnTop) {
  make(R"(<Object>
    <Object at="0 0 -1"><Sprite name="test:white" color="#ff0000"/></Object>
    <Object><Sprite name="test:white" color="#00ff00" size="4 1"/></Object>
    <Object at="1.5 0"><Sprite name="test:white" color="#0000ff"/></Object></Object>)");
  shoot();
  EXPECT_EQ(seenAt(0, 0), kRed);
  EXPECT_EQ(seenAt(-1.5f, 0), kGreen);
  EXPECT_EQ(seenAt(1.5f, 0), kBlue);
}

TEST_F(RenderTest, ClipRegionsConfineOnlyWhatIsUnderThem) {
  // The outer region reaches 1 from the centre, so 0.9 shows and 1.1 does not. The inner region at
  // x = 4 lies wholly outside it and must not open a new hole: what shows is the overlap of the
  // two, here nothing.
  make(R"(<Object>
    <Object><ClipRegion size="2 2"/>
      <Object rotation="10"><Sprite name="test:white" color="#ff0000" size="6 6"/></Object>
      <Object at="4 0"><ClipRegion size="1 1"/><Object><Sprite name="test:white"/></Object></Object>
    </Object>
    <Object at="-4 0"><Sprite name="test:white" color="#00ff00"/></Object></Object>)");
  shoot();
  EXPECT_EQ(seenAt(0.9f, 0.9f), kRed);
  EXPECT_EQ(seenAt(1.1f, 0), kBlack);
  EXPECT_EQ(seenAt(4, 0), kBlack);
  EXPECT_EQ(seenAt(-4, 0), kGreen);
}

TEST_F(RenderTest, SlicedBordersKeepTheirSizeWhenMirroredTurnedOrPartlyFilled) {
  make(R"(<Object>
    <Object><Sprite name="test:flag" size="6 1"/></Object>
    <Object at="0 2" rotation="0 180 0"><Sprite name="test:flag" size="6 1"/></Object>
    <Object at="-7 -3" rotation="90"><Sprite name="test:flag" size="6 1"/></Object>
    <Object at="0 -2"><Sprite name="test:flag" size="6 1" fill="0.5"/></Object></Object>)");
  shoot();
  // The borders are 0.5 wide, so the colours change at 0.5 and 5.5 along the strip. The same
  // distances are followed to the left for the mirrored flag, upwards from y = -3 for the turned
  // one, and no further than 3 of 6 for the half-filled one.
  for (const auto& [along, color] :
       {std::pair{0.45f, kRed}, {0.55f, kGreen}, {5.45f, kGreen}, {5.55f, kBlue}}) {
    EXPECT_EQ(seenAt(along, 0), color) << along;
    EXPECT_EQ(seenAt(-along, 2), color) << along;
    EXPECT_EQ(seenAt(-7, along - 3), color) << along;
    EXPECT_EQ(seenAt(along, -2), along < 3 ? color : kBlack) << along;
  }
}

// Only the part in view is painted, and the tiles keep their places.
TEST_F(RenderTest, ALongTiledStripRunsFromItsOwnEdge) {
  make(R"(<Object at="-23.6 0"><Sprite name="tiles:stripe" size="60 1" tiled="true"/></Object>)");
  shoot();
  for (const float x : {-6.0f, -0.5f, 0.0f, 0.5f, 3.0f, 6.0f}) {
    // Tiles are 1 wide, red in their first half, and counted from the strip's left edge at -23.6.
    // At x = 0 that is 23.6 tiles in, so 0.6 into a tile, and the point looked at, 0.1 further on,
    // is blue.
    const float intoTile = x + 23.6f - std::floor(x + 23.6f);
    EXPECT_EQ(seenAt(x + 0.1f, 0), intoTile + 0.1f < 0.5f ? kRed : kBlue) << x;
  }
}

// Drawn a tile at a time, the last tile is cut where the strip ends.
TEST_F(RenderTest, ALongTiledStripEndsWhereItsSizeDoes) {
  make(R"(<Object at="-30 0"><Sprite name="tiles:stripe" size="30.35 1" tiled="true"/></Object>)");
  shoot();
  EXPECT_EQ(seenAt(-0.25f, 0), kBlue);
  EXPECT_EQ(seenAt(0.1f, 0), kRed);
  EXPECT_EQ(seenAt(0.5f, 0), kBlack);
}

// The solid rows of a picture are copied apart from the rest, which must still blend.
TEST_F(RenderTest, APictureHalfSolidShowsThroughOnlyWhereItIsClear) {
  make(R"(<Object><Sprite name="test:white" color="#0000ff" size="4 4"/>
    <Object at="0 0 -1"><Sprite name="dusk:dusk" size="2 2"/></Object></Object>)");
  expectDuskOverBlue({0, 1.5f});
}

// What a picture over a turned one hides is not sampled; what it lets through must be.
TEST_F(RenderTest, ATurnedPictureShowsThroughOnlyWhereThePictureOverItIsClear) {
  make(R"(<Object><Object rotation="30"><Sprite name="test:white" color="#0000ff" size="4 4"/></Object>
    <Object at="0 0 -1"><Sprite name="dusk:dusk" size="2 2"/></Object></Object>)");
  expectDuskOverBlue({1.5f, 0});
}

TEST_F(RenderTest, TurnedEdgesHaveNoDarkFringe) {
  // White lies on white, so the turned edge should vanish. If its soft pixels took in the black of
  // clear ones, green would fall there. The picture has to fill the view, as the lowest green of
  // the whole shot is taken.
  make(
      R"(<Object><Picture size="20 20"/><Object rotation="30"><Sprite name="test:white"/></Object></Object>)");
  shoot();
  EXPECT_GE(std::ranges::min(shot_.pixels, {}, &Pixel::g).g, 250);
}

// A large picture is painted in bands, straight inside its border: each pixel as the rasteriser paints it in
// one piece but for a few units where the bands meet, and the border clear.
TEST_F(RenderTest, APicturePaintedInBandsIsPaintedAsInOnePiece) {
  constexpr int kRounding = 8;
  addResource("sprites/round.svg", R"(<svg><symbol id="round" viewBox="-50 -50 100 100">
    <circle r="45" fill="#f80" fill-opacity="0.7" stroke="#208" stroke-width="7"/></symbol></svg>)");
  const SpriteImage* image = findSpriteImage("round:round");
  ASSERT_NE(image, nullptr);
  for (const PixelSize size : {PixelSize(40, 40), PixelSize(701, 613)}) {
    const std::string svg = image->toSvg(size);
    // Reads straight from svg without copying it, so the string has to outlive the source. The
    // loader leaves the source open, hence the close below, and 0 by 0 takes the size that the SVG
    // itself gives.
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    const Bitmap whole = Bitmap::take(IMG_LoadSizedSVG_RW(source, 0, 0));
    SDL_RWclose(source);
    const Bitmap painted = artworkOf(*image).paint(size);
    // There is one clear pixel on either side: a size of 40 by 40 gives 42 by 42, and (x, y) in
    // painted matches (x - 1, y - 1) in whole.
    ASSERT_EQ(painted.size(), size + 2);
    for (int y = 0; y < painted.height; ++y) {
      for (int x = 0; x < painted.width; ++x) {
        const bool border = x == 0 || y == 0 || x == painted.width - 1 || y == painted.height - 1;
        const Pixel seen = painted.at(x, y), wanted = border ? Pixel{} : whole.at(x - 1, y - 1);
        const auto offBy = [](uint8_t a, uint8_t b) { return std::abs(a - b); };
        ASSERT_LE(std::max({offBy(seen.r, wanted.r), offBy(seen.g, wanted.g), offBy(seen.b, wanted.b),
                            offBy(seen.a, wanted.a)}),
                  border ? 0 : kRounding)
            << size.x << " at " << x << " " << y;
      }
    }
  }
}

// Painted straight into a texture's memory, whatever it held, a picture is pixel for pixel the one painted on
// its own: in one piece, in bands, and squeezed.
TEST_F(RenderTest, APicturePaintedInPlaceIsThePicturePaintedAlone) {
  addResource("sprites/round.svg", R"(<svg><symbol id="round" viewBox="-50 -50 100 100">
    <circle r="45" fill="#f80" fill-opacity="0.7" stroke="#208" stroke-width="7"/></symbol></svg>)");
  const SpriteImage* image = findSpriteImage("round:round");
  ASSERT_NE(image, nullptr);
  const Artwork artwork = artworkOf(*image);
  ASSERT_TRUE(artwork.paintInto);
  for (const PixelSize size : {PixelSize(40, 40), PixelSize(701, 613), PixelSize(30, 90)}) {
    const Bitmap alone = artwork.paint(size);
    // Filled with stray values, so that a pixel which paintInto leaves unwritten, border included,
    // differs from the one painted alone.
    Bitmap memory(size + 2, Pixel{.b = 7, .g = 8, .r = 9, .a = 200});
    artwork.paintInto(size, memory.view());
    EXPECT_TRUE(memory.pixels == alone.pixels) << size.x << "x" << size.y;
  }
}

// The rasteriser streaks dashes, differently each time.
TEST_F(RenderTest, ADashedStrokeIsRefused) {
  addResource("sprites/dashed.svg", R"(<svg><symbol id="dashed" viewBox="-50 -50 100 100">
    <path d="M0-40A40 40 0 0 1 40 0" stroke="#208" stroke-width="6" stroke-dasharray="12 7"/></symbol></svg>)");
  const SpriteImage* image = findSpriteImage("dashed:dashed");
  ASSERT_NE(image, nullptr);
  EXPECT_THROW(image->toSvg({40, 40}), Error);
}

TEST_F(RenderTest, AnUnknownSpriteIsReportedAndChangesNothing) {
  const auto sprite = make(R"(<Object><Sprite name="test:white"/></Object>)")->sprite();
  sprite->show("nonesuch");
  sprite->show(2);
  EXPECT_EQ(takeProblems().size(), 2);
  EXPECT_EQ(sprite->imageName(), "white");
  sprite->show("");
  sprite->show(1);
  EXPECT_EQ(sprite->imageName(), "flag");
}

TEST_F(RenderTest, CapitalsAreCentredOnTheObject) {
  const auto text = make(R"(<Object><Text text="HEH" size="2" outlineColor="#ffffff"/></Object>)")->text();
  for (const Font font : {Font::Heading, Font::Body}) {
    text->font = font;
    shoot();
    EXPECT_LT(glm::length(inked().centre()), 0.04f);
  }
}

TEST_F(RenderTest, TextWrapsAndThenShrinksIntoItsBox) {
  const auto text = make(R"(<Object><Text text="Fire the zombies into the saws\nNow" anchor="upper-left"
                            box="4 0" wrap="true" outlineColor="#ffffff"/></Object>)")
                        ->text();
  EXPECT_EQ(text->layout().lines.size(), 3);
  EXPECT_EQ(text->layout().em, text->size);

  for (const bool wrap : {true, false}) {
    text->wrap = wrap;
    text->box = {2, 1};
    shoot();
    // Anchored at its upper left, a box of 2 by 1 hangs from the origin down to y = -1. The width
    // check keeps a text shrunk far too small from passing.
    const Rect box{{0, -1}, {2, 0}};
    EXPECT_TRUE(box.contains(inked().min) && box.contains(inked().max));
    EXPECT_GT(inked().size().x, 1.5f);
  }
}

TEST_F(RenderTest, FadingTextDoesNotShowItsOutlineThroughItsLetters) {
  make(
      R"(<Object><Text text="I" size="4" color="#00ff00" alpha="0.5" outlineColor="#ff0000" outline="0.2"/></Object>)");
  shoot();
  // Inside the letter the outline has to be left out, not merely covered: any red here would be
  // the outline showing through half-clear green. Over black, an alpha of 0.5 gives 127.5.
  EXPECT_EQ(seenAt(0, 0).r, 0);
  EXPECT_NEAR(seenAt(0, 0).g, 128, 3);
  EXPECT_NEAR(seenAt(0.8f, 0).r, 128, 3);
}

// A window keeps its frame and the canvas draws again only where something changed, over a backdrop of what
// stood still. Each frame must still be the one drawn whole.
TEST_F(RenderTest, AFrameDrawnOnlyWhereItChangedIsTheWholeFrame) {
  const ObjectRef root = make(R"(<Object>
    <Object name="far" at="0 0 5"><Sprite name="test:white" color="#304050" size="20 12"/></Object>
    <Object name="back" at="-3 1 4"><Sprite name="dusk:dusk" size="3 3"/></Object>
    <Object name="spinner" at="2 0 2" rotation="20"><Sprite name="test:flag" size="3 1"/></Object>
    <Object name="mirrored" at="-2.5 -2.2 3" rotation="0 180 0"><Sprite name="dusk:dusk" size="2.3 1.7"/></Object>
    <Object name="dots" at="0 0 0.5"><Line points="-6.1,-1.1 -1.3,-2.9" width="0.37" dotSpacing="0.53"/></Object>
    <Object name="slider" at="-4 -2 1"><Sprite name="dusk:dusk" size="2 2"/></Object>
    <Object name="comer" at="4 2 0"><Sprite name="test:white" color="#ff000080"/></Object></Object>)");
  // SDL's software renderer draws into this surface, so the frame can be read from memory. With
  // this order of declaration, renderer is destroyed first, then output, then the surface it draws
  // on.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> window(
      SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGB888), SDL_FreeSurface);
  const std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> output(
      SDL_CreateSoftwareRenderer(window.get()), SDL_DestroyRenderer);
  Renderer renderer(output.get());
  // Until the sizes settle, pictures painted at a near size stand in.
  for (int frame = 0; frame < 8; ++frame) renderer.draw(world());
  // The changes pile up, each applied to the world the last one left, and one Renderer draws them
  // all, so that what it kept from the frame before is put to use. The new square at z = 4.5 slips
  // in between far at 5 and back at 4.
  const std::vector<std::pair<const char*, std::function<void()>>> frames{
      {"unchanged", [] {}},
      {"moved and turned",
       [&] {
         root->child("slider")->setLocalX(-3.5f);
         root->child("spinner")->setLocalAngle(35);
       }},
      {"far one changed, near one gone",
       [&] {
         root->child("back")->sprite()->color = {1, 0, 0, 1};
         root->child("comer")->setActive(false);
       }},
      {"back again", [&] { root->child("comer")->setActive(true); }},
      {"a new one at the back",
       [&] { make(R"(<Object at="1 -1 4.5"><Sprite name="test:white" color="#00ff00"/></Object>)"); }},
  };
  for (const auto& [name, change] : frames) {
    change();
    renderer.draw(world());
    // SDL may queue drawing commands. The flush carries them out, so that the surface holds this
    // frame when it is compared.
    SDL_RenderFlush(output.get());
    shoot();
    EXPECT_EQ(differingFromShot(*window), 0) << name;
  }
}

// The first screen's pictures are painted before there is a window, and its first frame is the frame drawn
// at once.
TEST_F(RenderTest, AFramePaintedAheadIsTheFrameDrawnAtOnce) {
  make(R"(<Object>
    <Object at="0 0 3"><Sprite name="dusk:dusk" size="20 12"/></Object>
    <Object at="-2 1 2" rotation="20"><Sprite name="test:flag" size="3 1"/></Object>
    <Object at="2 -2 1"><Text text="Ahead" size="1" outlineColor="#ffffff"/></Object></Object>)");
  Renderer renderer;
  renderer.paintAhead(world(), {1280, 720});
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> window(
      SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGB888), SDL_FreeSurface);
  const std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> output(
      SDL_CreateSoftwareRenderer(window.get()), SDL_DestroyRenderer);
  renderer.attach(output.get());
  renderer.draw(world());
  SDL_RenderFlush(output.get());
  shoot();
  EXPECT_EQ(differingFromShot(*window), 0);
}

TEST_F(RenderTest, WindowPointsAllowForTheBars) {
  // A 16 to 9 picture in a window of 1000 by 360 is 640 wide, with bars of (1000 - 640) / 2 = 180,
  // so x = 180 is its left edge. In 640 by 1000 it is 360 high below a bar of 320 and ends at 680.
  // Window y runs down and screen y runs up, hence 720 at the top.
  EXPECT_EQ(Renderer::toScreenPoint(camera(), {180, 0}, {1000, 360}), Vec2(0, 720));
  EXPECT_EQ(Renderer::toScreenPoint(camera(), {640, 680}, {640, 1000}), Vec2(1280, 0));
}

TEST_F(RenderTest, PicturesShowTheirPixelsAndRefuseOtherFiles) {
  const auto picture = make(R"(<Object><Picture size="2 2"/></Object>)")->get<Picture>();
  picture->showPixels(1, 2, std::vector<uint8_t>{255, 0, 0, 255, 0, 0, 255, 255});
  EXPECT_FALSE(picture->showFile("not a picture"));
  EXPECT_FALSE(picture->showFile(""));
  shoot();
  EXPECT_EQ(seenAt(0, 0.9f), kRed);
  EXPECT_EQ(seenAt(0, -0.9f), kBlue);
}

TEST_F(RenderTest, ParticlesStayBehindAndThenTakeTheirObjectAway) {
  // A copy of the generator as it stands now. If the particles drew from the world's own, the two
  // would part by the end of the test.
  Random untouched = world().random;
  const ObjectRef puff =
      make(R"(<Object><Particles burst="5" rate="20" duration="0.5" life="1" destroyWhenDone="true"
                                 startSize="1" startColor="#ff0000" endColor="#ff0000"/></Object>)");
  runFor(0.6);
  // A burst of 5 and 20 a second for 0.5 seconds make 15, and none has yet reached its life of 1
  // second.
  EXPECT_NEAR(puff->get<Particles>()->count(), 15, 1);
  puff->setX(50);
  shoot();
  EXPECT_EQ(seenAt(0, 0), kRed);
  runFor(1);
  EXPECT_FALSE(puff);
  EXPECT_EQ(world().random.next(), untouched.next());
}

TEST_F(RenderTest, AFieldEditsWholeCharactersWhileFocused) {
  const auto field =
      make(R"(<Object><Text/><TextField placeholder="Say" maxLength="3"/></Object>)")->get<TextField>();
  std::vector<std::string> events;
  field->changed.subscribe(field.pointer(), [&](const std::string& text) { events.push_back(text); });
  field->editEnded.subscribe(field.pointer(),
                             [&](const std::string& text) { events.push_back("end " + text); });
  const auto type = [&](std::string_view keys) {
    input().type(keys);
    tick(2);
  };

  type("unheard");
  EXPECT_EQ(field->get<Text>()->value(), "Say");
  field->focus();
  // Three characters fit, though é and ñ take two bytes each in UTF-8, and the backspace takes off
  // the whole ñ. The newline ends the editing, so the last backspace goes unheard.
  for (const char* keys : {"aéñzz", "\b", "!\n", "\b"}) type(keys);
  EXPECT_THAT(events, testing::ElementsAre("aéñ", "aé", "aé!", "end aé!"));
  EXPECT_EQ(field->get<Text>()->value(), "aé!");
  EXPECT_EQ(field->get<Text>()->color.a, 1);
}

}  // namespace
