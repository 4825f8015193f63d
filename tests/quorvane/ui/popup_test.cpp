/*
 * Drives the popup manager of a test rig through showing, hiding and destroying popups, then two
 * ready-made dialogs, an alert and a text prompt. Popups, the scene beneath them and the dialog
 * callbacks write what happens into one shared list of strings, which the tests compare after
 * moving the clock by exact amounts. Creation happens inside the show call, while entering and
 * destruction wait for time to pass, so the order of advances and checks matters.
 */
#include <fmt/core.h>

#include "quorvane/ui/popups/mod_input_prompt.hpp"
#include "quorvane/ui/ui_fixture.hpp"

namespace quorvane {
namespace {

using platform::scene_phase;

// Indexed by the integer value of scene_phase, so the order must follow that enum; at() throws for
// a phase beyond the ninth name.
constexpr std::array phase_names{"create",   "will_enter", "enter",         "will_exit",    "exit",
                                 "did_exit", "destroy",    "overlay_began", "overlay_ended"};

class listening_popup : public dlgScene, public event_receiver {
public:
  listening_popup(platform::stage& stage, std::vector<std::string>& heard) : dlgScene(stage), heard_(heard) {}

  void goBack() override { heard_.push_back(sceneName + " back"); }
  void quorvaneEvent(const framework_event&) override { heard_.push_back(sceneName + " event"); }

private:
  std::vector<std::string>& heard_;
};

// Both popup names share one factory, and a plain scene beneath them reports the overlay events.
// The constructor enters that scene and clears its events, so a test starts with an empty list.
class popups : public ui_fixture {
protected:
  popups() {
    for (const char* name : {"a", "b"}) {
      manager.register_popup(name, [this](platform::group& layer) -> dlgScene& { return make_popup(layer); });
    }
    rig.runtime().scenes.register_scene("scene", [this](platform::group& layer) -> platform::scene& {
      auto& scene = layer.add<platform::scene>();
      scene.before_event.connect(rig.life, [this](const platform::scene_event& event) {
        heard.push_back(fmt::format("{} {}", phase_names.at(static_cast<int>(event.phase)), event.sceneName));
      });
      return scene;
    });
    rig.runtime().scenes.goto_scene("scene");
    rig.advance(100ms);
    heard.clear();
  }

  dlgScene& make_popup(platform::group& layer) {
    auto& popup = layer.add<listening_popup>(heard);
    popup.before_event.connect(rig.life, [this, &popup](const platform::scene_event& event) {
      // The pointer is null when the event carries no int, and the number is then left out:
      // showing with 7 gives "a create 7", the plain hide gives "a exit".
      const int* number = event.params_as<int>();
      heard.push_back(fmt::format("{} {}{}", popup.sceneName, phase_names.at(static_cast<int>(event.phase)),
                                  number ? fmt::format(" {}", *number) : ""));
      if (react) react(popup, event.phase);
    });
    return popup;
  }

  lines take_heard() { return std::exchange(heard, {}); }

  mgr_popup& manager = rig->popups;
  std::function<void(dlgScene&, scene_phase)> react;
};

TEST_F(popups, events_come_in_order_and_on_time) {
  manager.show("a", {.params = 7, .time = 300ms, .delay = 100ms, .effect = popup_effect::fromTop});
  EXPECT_THAT(take_heard(), ElementsAre("a create 7", "a will_enter 7", "overlay_began a"));
  // The delay of 100 ms and the effect of 300 ms add up, so enter is due at 400 ms and must not
  // come at 399.
  rig.advance(399ms);
  EXPECT_THAT(heard, IsEmpty());
  rig.advance(1ms);
  EXPECT_THAT(take_heard(), ElementsAre("a enter 7"));

  manager.hide("a");
  rig.advance(49ms);
  EXPECT_THAT(take_heard(), ElementsAre("a exit"));
  // A popup on its way out still holds its name: the default hide takes 50 ms, and at 49 ms a new
  // show of that name is refused with an error.
  manager.show("a");
  EXPECT_THAT(take_errors(), ElementsAre(HasSubstr("popup scene already exists a")));
  rig.advance(1ms);
  EXPECT_THAT(take_heard(), ElementsAre("a did_exit", "overlay_ended a", "a destroy"));
  EXPECT_EQ(manager.popupCount(), 0);
}

TEST_F(popups, effects_lead_from_their_start_to_rest_and_on_to_their_end) {
  using pose = std::array<float, 6>;
  const auto pose_of = [](const platform::group& view) {
    return pose{view.x, view.y, view.xScale, view.yScale, view.rotation, view.alpha};
  };
  // Rows hold the pose in which showing starts and the one in which hiding ends, on a stage of 640
  // by 1136. At scale 2 the shift of -320, -568 keeps the view centred, being half of what it
  // grows by.
  const std::vector<std::tuple<const char*, pose, pose>> cases{
      {"fade", {0, 0, 1, 1, 0, 0}, {0, 0, 1, 1, 0, 0}},
      {"fromTop", {0, -1136, 1, 1, 0, 1}, {0, -1136, 1, 1, 0, 1}},
      {"slideLeft", {640, 0, 1, 1, 0, 1}, {-640, 0, 1, 1, 0, 1}},
      {"zoomInOutFade", {-320, -568, 2, 2, 0, 0.001}, {-320, -568, 2, 2, 0, 0.001}},
      {"zoomInOutRotate", {320, 568, 4, 1, -360, 1}, {320, 568, 2, 1, -360, 1}},
      {"zoomOutInFadeRotate", {320, 568, 0.001, 1, -360, 0}, {320, 568, 0.001, 0.001, -360, 0}},
      {"wobble", {0, 0, 1, 1, 0, 1}, {0, 0, 1, 1, 0, 1}}};
  for (const auto& [name, start, end] : cases) {
    const popup_effect effect = popup_effect_by_name(name);
    manager.show("a", {.effect = effect});
    dlgScene& popup = *manager.getScene("a");
    EXPECT_EQ(pose_of(popup.view()), start) << name;
    EXPECT_EQ(popup.bg().alpha, effect == popup_effect::none ? 1 : 0.01F) << name;
    rig.advance(433ms);
    EXPECT_EQ(pose_of(popup.view()), (pose{0, 0, 1, 1, 0, 1})) << name;

    manager.hide(popup, {.time = 50ms, .effect = effect});
    rig.advance(49ms);
    // At an even pace slideLeft would be at -627.2 after 49 of 50 ms, far outside the tolerance of
    // 0.5, so the movement has to slow down towards its end.
    EXPECT_THAT(pose_of(popup.view()), testing::Pointwise(testing::FloatNear(0.5), end)) << name;
    rig.advance(1ms);
  }
}

TEST_F(popups, a_modal_one_keeps_touches_from_the_scene_however_faint_it_is) {
  write_layout("test.tui", button("below", {100, 100}, R"("protectedms": 0)"));
  int presses = 0;
  rig->tui.loadtui(rig.runtime().scenes.current()->view(), "test.tui",
                   on_release([&](std::string_view) { ++presses; }));
  // Columns are the options, the presses that reach the button and the red level there. Plain
  // modal halves 255 to 127, bgalpha 0 dims nothing yet still blocks, and 252 is about 255 * 0.99,
  // which a black cover of alpha 0.01 would leave.
  const std::vector<std::tuple<popup_options, int, int>> cases{{{}, 1, 255},
                                                               {{.isModal = true}, 0, 127},
                                                               {{.isModal = true, .bgalpha = 0}, 0, 255},
                                                               {{.isModal = true, .isHidebg = true}, 0, 252}};
  for (const auto& [options, expected_presses, brightness] : cases) {
    manager.show("a", options);
    rig.host().tap({100, 100});
    EXPECT_EQ(std::exchange(presses, 0), expected_presses);
    EXPECT_NEAR(rig.pixel_at({100, 100})[0], brightness, 1);
    manager.unloadScene("a");
  }
}

TEST_F(popups, a_modal_one_cancels_the_press_that_is_under_way_beneath_it) {
  write_layout("test.tui", button("below", {100, 100}, R"("protectedms": 0)"));
  rig->tui.loadtui(rig.runtime().scenes.current()->view(), "test.tui",
                   on_release([](std::string_view id) { ADD_FAILURE() << id << " was pressed"; }));
  rig.runtime().touch(platform::touch_phase::began, {100, 100});
  manager.show("a", {.isModal = true});
  // The release lands where the press began and would count as a click had the modal popup not
  // cancelled it. Silence from the callback is the pass.
  rig.runtime().touch(platform::touch_phase::ended, {100, 100});
}

TEST_F(popups, the_back_key_goes_to_the_top_one_and_framework_events_to_all) {
  manager.show("a");
  manager.show("b");
  EXPECT_EQ(manager.getCurrentPopSceneName(), "b");
  heard.clear();
  rig->events.dispatch_event_to_all_scene_and_popup({});
  rig.host().press(platform::key::back);
  EXPECT_THAT(take_heard(), ElementsAre("a event", "b event", "b back"));

  manager.hideTop();
  rig.advance(100ms);
  EXPECT_EQ(manager.getTopScene(), manager.getScene("a"));
  // The name does not fall back to the popup below, although getTopScene does.
  EXPECT_FALSE(manager.getCurrentPopSceneName());
}

TEST_F(popups, any_may_be_hidden_from_inside_any_event_and_is_destroyed_once) {
  for (const scene_phase moment : {scene_phase::create, scene_phase::will_enter, scene_phase::enter,
                                   scene_phase::exit, scene_phase::did_exit, scene_phase::destroy}) {
    SCOPED_TRACE(phase_names.at(static_cast<int>(moment)));
    // Hides the popup twice and its neighbour once from within the chosen event, so the manager is
    // re-entered while it is still reporting that event.
    react = [&](dlgScene& popup, scene_phase phase) {
      if (popup.sceneName != "b" || phase != moment) return;
      manager.hide(popup);
      manager.hide(popup, {.effect = popup_effect::fade});
      manager.hide("a");
    };
    manager.show("a");
    manager.show("b");
    rig.advance(60ms);
    // Exit, did_exit and destroy come only once b is being hidden, so for those moments the test
    // must start the hide itself. Hiding a popup that is gone would report an error.
    if (manager.getScene("b")) manager.hide("b");
    rig.advance(1s);

    EXPECT_EQ(manager.popupCount(), 0);
    EXPECT_THAT(heard, testing::Contains("a destroy").Times(1));
    EXPECT_THAT(take_heard(), testing::Contains("b destroy").Times(1));
  }
}

TEST_F(popups, the_end_of_a_second_hide_spares_the_next_popup_of_that_name) {
  manager.show("a");
  manager.hide("a");
  // A second hide with another effect overlaps the first. Whatever it leaves pending must not
  // strike the popup that takes the name later.
  manager.hide("a", {.effect = popup_effect::fromBottom});
  rig.advance(100ms);
  manager.show("a");
  rig.advance(1s);
  EXPECT_TRUE(manager.getScene("a"));
}

TEST_F(popups, the_ads_hear_of_each_popup_and_of_a_pause_once) {
  lines told;
  manager.shown.connect(rig.life, [&](dlgScene& popup) { told.push_back(popup.sceneName); });
  manager.noads_began.connect(rig.life, [&] { told.emplace_back("pause"); });
  manager.noads_ended.connect(rig.life, [&] { told.emplace_back("resume"); });
  manager.show("a");
  manager.show("b", {.is_noads = true});
  manager.hideAll();
  manager.hideAll();
  // The pause is announced before the popup that asks for it, and the second hideAll brings no
  // second resume.
  EXPECT_THAT(told, ElementsAre("a", "pause", "b", "resume"));
}

TEST_F(popups, an_unknown_name_changes_nothing) {
  manager.show("nobody", {.isModal = true});
  manager.hide("a");
  EXPECT_THAT(take_errors(),
              ElementsAre(HasSubstr("Failed to load scene 'nobody'"), HasSubstr("scene not found")));
  EXPECT_THAT(heard, IsEmpty());
}

class dialogs : public ui_fixture {
protected:
  dialogs() {
    write_layout("ccb/quorvane_alert.tui",
                 button("btn_1", {100, 100}) + "," + button("btn_2", {300, 100}) + "," +
                     button("btn_3", {200, 100}) +
                     R"(, {"type": "label", "id": "lbl_content"}, {"type": "label", "id": "lbl_2"})");
  }

  tui_node show_alert(lines buttons) {
    rig.advance(600ms);
    rig.facade().show_alert("Title", "Sure?", std::move(buttons), rig.life, [this](std::optional<int> index) {
      heard.push_back(std::to_string(index.value_or(0)));
    });
    return rig->popups.getTopScene();
  }

  tui_node show_prompt() {
    rig->popups.show(
        mod_input_prompt::name,
        {.params = input_prompt_params{"Redeem", "Enter a code",
                                       [this](const std::string& text) { heard.push_back("ok " + text); },
                                       [this] { heard.emplace_back("cancel"); }}});
    return rig->popups.getTopScene();
  }
};

TEST_F(dialogs, an_alert_answers_once_with_the_number_of_its_button) {
  tui_node alert = show_alert({"No", "Yes"});
  EXPECT_EQ(alert.tui_all("lbl_content").getText(), "Sure?");
  EXPECT_EQ(alert.tui_all("lbl_2").getText(), "Yes");
  EXPECT_FALSE(alert.tui_all("btn_3").is_visible());
  tap(alert.tui_all("btn_2"));
  rig.host().press(platform::key::back);

  alert = show_alert({"OK"});
  EXPECT_FALSE(alert.tui_all("btn_1").is_visible());
  // The answer is the position in the list of buttons, not the number in the control's name: btn_3
  // carries a lone button and gives 1.
  tap(alert.tui_all("btn_3"));

  show_alert({"No", "Yes"});
  rig.host().press(platform::key::back);
  // The last 1 comes from the back key, which answers with the first button. It makes no click
  // sound, so only the two taps are heard.
  EXPECT_THAT(heard, ElementsAre("2", "1", "1"));
  EXPECT_THAT(rig.audio.played, ElementsAre("s_quorvane_click.mp3", "s_quorvane_click.mp3"));
}

TEST_F(dialogs, the_prompt_answers_after_it_has_closed) {
  tui_node prompt = show_prompt();
  rig.runtime().type("Gift");
  tap(prompt.tui_all("btn_ok"));
  // The tap gives up the keyboard at once but holds the answer back until the popup has closed.
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_FALSE(rig.stage().keyboard_focus());
  rig.advance(100ms);

  prompt = show_prompt();
  tap(prompt.tui_all("btn_cancel"));
  rig.advance(100ms);
  EXPECT_THAT(heard, ElementsAre("ok Gift", "cancel"));
}

}  // namespace
}  // namespace quorvane
