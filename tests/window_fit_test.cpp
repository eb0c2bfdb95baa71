// The window at any size: its size choice and window.txt, and clicks that
// land where the letterboxed picture shows them.
#include <cmath>

#include "app/maker_play.h"
#include "app/window.h"
#include "app/window_size.h"
#include "menus_fixture.h"

namespace {

struct PixelSizeCase {
    WindowSize size;
    sf::Vector2u desktop;
    sf::Vector2u expected;
};

TEST(WindowSize, KeepsThePicturesShapeAndFitsTheScreen) {
    const PixelSizeCase cases[] = {
        {WindowSize::Normal, {1920, 1080}, {800, 600}},
        {WindowSize::OneAndHalf, {1920, 1080}, {1200, 900}},
        {WindowSize::Double, {1920, 1080}, {1264, 948}},   // 1600 x 1200 would not fit
        {WindowSize::Fit, {1920, 1080}, {1264, 948}},
        {WindowSize::Double, {3840, 2160}, {1600, 1200}},
        {WindowSize::Fit, {3840, 2160}, {2532, 1899}},
        {WindowSize::Fit, {1280, 1024}, {1200, 900}},
        {WindowSize::Normal, {1024, 600}, {704, 528}},     // a small screen shrinks even 1x
        {WindowSize::Fit, {2560, 1080}, {1264, 948}},      // wide screens: the height decides
        {WindowSize::Normal, {0, 0}, {800, 600}},          // no desktop known
        {WindowSize::Fit, {100, 80}, {200, 150}},          // never below 200 x 150
    };
    for (const PixelSizeCase& c : cases) {
        sf::Vector2u got = windowPixelSize(c.size, c.desktop);
        SCOPED_TRACE(windowSizeLabel(c.size) + " on " + std::to_string(c.desktop.x) + " x " +
                     std::to_string(c.desktop.y));
        EXPECT_EQ(got.x, c.expected.x);
        EXPECT_EQ(got.y, c.expected.y);
        EXPECT_EQ(got.x * 3, got.y * 4) << "not the picture's shape";
    }
}

// The button offers only the sizes that differ on this screen, and says
// the size in pixels.
TEST(WindowSize, TheChoicesSkipSizesThatRepeatOnThisScreen) {
    const struct {
        sf::Vector2u desktop;
        std::vector<WindowSize> cycle;  // from 1x, pressing the button
    } cases[] = {
        {{1280, 1024}, {WindowSize::Normal, WindowSize::OneAndHalf}},  // 2x and Fit are 1200 x 900 too
        {{1920, 1080}, {WindowSize::Normal, WindowSize::OneAndHalf, WindowSize::Double}},
        {{3840, 2160}, {WindowSize::Normal, WindowSize::OneAndHalf, WindowSize::Double, WindowSize::Fit}},
        {{1024, 600}, {WindowSize::Normal}},  // every choice is 704 x 528 here
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.desktop.x) + " x " + std::to_string(c.desktop.y));
        std::vector<WindowSize> seen{WindowSize::Normal};
        for (WindowSize s = nextWindowSize(WindowSize::Normal, c.desktop); s != WindowSize::Normal;
             s = nextWindowSize(s, c.desktop))
            seen.push_back(s);
        EXPECT_EQ(seen, c.cycle);
    }
    EXPECT_EQ(windowSizeButtonLabel(WindowSize::OneAndHalf, {1280, 1024}), "Window: 1.5x\n1200 x 900");
    EXPECT_EQ(windowSizeButtonLabel(WindowSize::Fit, {3840, 2160}), "Window: Fit\n2532 x 1899");
}

TEST(WindowSize, FileWordsAndRepairs) {
    const struct {
        const char* text;
        WindowSize expected;
    } cases[] = {
        {"1", WindowSize::Normal},        {"1.5", WindowSize::OneAndHalf},
        {"2", WindowSize::Double},        {"fit", WindowSize::Fit},
        {"  FIT\r\n", WindowSize::Fit},   {"2 extra words", WindowSize::Double},
        {"", WindowSize::Normal},         {"3", WindowSize::Normal},
        {"1.50", WindowSize::Normal},     {"-2", WindowSize::Normal},
        {"\x01\xff", WindowSize::Normal}, {"fitted", WindowSize::Normal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseWindowSize(c.text), c.expected);
    }
    for (int i = 0; i < kWindowSizeCount; ++i)
        EXPECT_EQ(parseWindowSize(formatWindowSize(WindowSize(i))), WindowSize(i));
}

TEST_F(MenuTest, WindowButtonStepsThroughTheSizesAndRemembersThem) {
    EXPECT_EQ(loadWindowSize(), WindowSize::Normal);  // no file yet
    app.write("window.txt", "what");
    EXPECT_EQ(loadWindowSize(), WindowSize::Normal);
    gs.screen = Screen::Options;
    const Button& button = gs.menus.options.windowSize;
    frame();
    EXPECT_EQ(label(button), "Window: 1x");
    const char* labels[] = {"Window: 1.5x", "Window: 2x", "Window: Fit", "Window: 1x"};
    const char* words[] = {"1.5", "2", "fit", "1"};
    for (int i = 0; i < 4; ++i) {
        click(button);  // no window here: the choice and its file
        frame();
        EXPECT_EQ(label(button), labels[i]);
        EXPECT_EQ(app.read("window.txt"), words[i]);
        EXPECT_EQ(loadWindowSize(), gs.windowSize);
    }
    EXPECT_EQ(app.read("settings.txt"), "");  // settings.txt keeps to its five values
}

// Clicks at window pixels, turned into menu and course points exactly as the
// loop does, for windows of several sizes and shapes.
class WindowClicks : public MenuTest {
protected:
    sf::Vector2u window{800, 600};

    void resize(sf::Vector2u size) {
        window = size;
        gs.view.setViewport(letterboxViewport(float(size.x), float(size.y)));
    }

    // The window pixel that shows a point of a view of the letterboxed picture.
    sf::Vector2i pixelOf(sf::Vector2f point, const sf::View& view) const {
        sf::FloatRect share = view.getViewport();
        sf::Vector2f corner = view.getCenter() - view.getSize() / 2.f;
        float x = (share.left + share.width * (point.x - corner.x) / view.getSize().x) * float(window.x);
        float y = (share.top + share.height * (point.y - corner.y) / view.getSize().y) * float(window.y);
        return {int(std::floor(x)), int(std::floor(y))};
    }
    sf::Vector2i pixelOfMenu(sf::Vector2f point) const {
        sf::View menu(sf::FloatRect(0.f, 0.f, 800.f, 600.f));
        menu.setViewport(gs.view.getViewport());
        return pixelOf(point, menu);
    }

    void clickPixel(sf::Vector2i pixel, sf::Mouse::Button button = sf::Mouse::Left) {
        PointerPoints at = pointerPoints(gs.view, window, pixel);
        sf::Event e{};
        e.type = sf::Event::MouseButtonPressed;
        e.mouseButton.button = button;
        e.mouseButton.x = pixel.x;
        e.mouseButton.y = pixel.y;
        handleEvent(gs, e, at.menu, at.course);
    }
    void clickButton(const Button& b) { clickPixel(pixelOfMenu(centre(b))); }
};

const sf::Vector2u kWindowSizes[] = {{800, 600}, {1000, 600}, {640, 800}, {1600, 1200}};

std::string sizeName(sf::Vector2u s) { return std::to_string(s.x) + " x " + std::to_string(s.y); }

TEST_F(WindowClicks, AClickAtAButtonsCentreHitsItAtEverySize) {
    for (sf::Vector2u size : kWindowSizes) {
        SCOPED_TRACE(sizeName(size));
        resize(size);
        gs.screen = Screen::Title;
        updateCamera(gs);
        clickButton(gs.menus.title.options);
        ASSERT_EQ(gs.screen, Screen::Options);
        clickButton(gs.menus.options.controls);
        ASSERT_EQ(gs.screen, Screen::Controls);
        clickButton(gs.controlsPage.rows[size_t(Action::Flap)]);
        EXPECT_EQ(gs.controlsPage.waiting, int(Action::Flap));
        key(sf::Keyboard::Escape);
        clickButton(gs.controlsPage.back);
        EXPECT_EQ(gs.screen, Screen::Options);
        clickButton(gs.menus.options.showFps);
        EXPECT_TRUE(gs.showFps);
        gs.showFps = false;
        clickButton(gs.menus.options.back);
        EXPECT_EQ(gs.screen, Screen::Title);
    }
}

TEST_F(WindowClicks, TheBarsBesideThePictureHitNothing) {
    gs.screen = Screen::Title;
    // Left of the picture in a wide window, above it in a tall one: the
    // title's buttons are centred, so a hit would have to be mapped wrongly.
    resize({1600, 600});
    clickPixel({390, 239});  // a click straight left of "Play", in the bar
    EXPECT_EQ(gs.screen, Screen::Title);
    resize({800, 1400});
    clickPixel({400, 239});  // above the picture
    EXPECT_EQ(gs.screen, Screen::Title);
    clickPixel(pixelOfMenu({400.f, 239.f}));  // and "Play" itself is still there
    EXPECT_EQ(gs.screen, Screen::SaveSlots);
}

TEST_F(WindowClicks, TheMakerGridTakesTheCellUnderThePointer) {
    for (sf::Vector2u size : kWindowSizes) {
        SCOPED_TRACE(sizeName(size));
        resize(size);
        gs.screen = Screen::Maker;
        gs.maker.cameraX = 200.f;  // scrolled: the grid moves, the menu space does not
        updateCamera(gs);
        gs.maker.course.heights[17] = 0;
        int left = gs.maker.course.heights[16], right = gs.maker.course.heights[18];
        // Column 17 is at x 680 ... 720 of the course, row 12 at y 480 ... 520.
        clickPixel(pixelOfMenu({17.f * 40.f + 20.f - gs.maker.cameraX, 12.f * 40.f + 20.f}));
        EXPECT_EQ(gs.maker.course.heights[17], 3);
        EXPECT_EQ(gs.maker.course.heights[16], left);
        EXPECT_EQ(gs.maker.course.heights[18], right);
        gs.input.leftButton = false;
        frame();  // the press ends
    }
}

TEST_F(WindowClicks, DebugPlacingPutsTheItemWhereThePointerIsInTheCourse) {
    for (sf::Vector2u size : kWindowSizes) {
        SCOPED_TRACE(sizeName(size));
        resize(size);
        gs.screen = Screen::DebugFly;
        gs.view.setCenter(1234.f, 250.f);  // the play camera, well into the course
        gs.world.objects.debugSelection = 1;
        size_t before = gs.world.objects.placed.size();
        sf::Vector2f target(1300.f, 350.f);
        clickPixel(pixelOf(target, gs.view));
        ASSERT_EQ(gs.world.objects.placed.size(), before + 1);
        sf::Vector2f placed = gs.world.objects.placed.back().position;
        // Within one window pixel of the point aimed at.
        float pixel = 800.f / (gs.view.getViewport().width * float(size.x));
        EXPECT_NEAR(placed.x, target.x, pixel + 0.01f);
        EXPECT_NEAR(placed.y, target.y, pixel + 0.01f);
        clickPixel(pixelOf(target, gs.view), sf::Mouse::Right);  // and right there it goes again
        EXPECT_EQ(gs.world.objects.placed.size(), before);
    }
}

TEST(WindowPixels, MapAsTheWindowDoes) {
    // 1000 x 600: the picture is 800 wide, starting 100 pixels in.
    sf::View view(sf::FloatRect(0.f, 0.f, 800.f, 600.f));
    view.setViewport(letterboxViewport(1000.f, 600.f));
    sf::Vector2f p = windowPixelToView({100, 0}, {1000, 600}, view);
    EXPECT_NEAR(p.x, 0.f, 1e-3);
    EXPECT_NEAR(p.y, 0.f, 1e-3);
    p = windowPixelToView({500, 300}, {1000, 600}, view);
    EXPECT_NEAR(p.x, 400.f, 1e-3);
    EXPECT_NEAR(p.y, 300.f, 1e-3);
    p = windowPixelToView({50, 300}, {1000, 600}, view);
    EXPECT_LT(p.x, 0.f);
    // 1600 x 1200: two pixels a unit; a camera moved into the course.
    view.setViewport(letterboxViewport(1600.f, 1200.f));
    view.setCenter(2000.f, 300.f);
    p = windowPixelToView({800, 600}, {1600, 1200}, view);
    EXPECT_NEAR(p.x, 2000.f, 1e-3);
    EXPECT_NEAR(p.y, 300.f, 1e-3);
    PointerPoints both = pointerPoints(view, {1600, 1200}, {1600, 1200});
    EXPECT_NEAR(both.menu.x, 800.f, 1e-3);
    EXPECT_NEAR(both.course.x, 2400.f, 1e-3);
}

}  // namespace
