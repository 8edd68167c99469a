#!/usr/bin/python3
"""Drives the web page of `vornaxel --serve` in headless Chromium, as a phone (360x740) and as a
desktop (1280x800), against a server already running at BASE_URL. Every rant the page shows is
checked against the one the server itself gives for the same answers, and every refusal against
the server's own message, so the test holds for whatever styles the server has.

Usage: /usr/bin/python3 page_test.py BASE_URL [--screenshots DIR] [unittest options]
Needs Debian's chromium, chromium-driver and python3-selenium (hence Debian's own python3).
"""

import argparse
import base64
import json
import os
import shutil
import sys
import tempfile
import unittest
import urllib.error
import urllib.parse
import urllib.request

try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
    from selenium.webdriver.support.ui import Select, WebDriverWait
except ImportError:
    sys.exit("page_test.py needs Selenium: apt-get install python3-selenium chromium "
             "chromium-driver, and run it with /usr/bin/python3")

BASE_URL = ""
SHOTS = None
WAIT_SECONDS = 15
SIZES = {"phone": (360, 740, True), "desktop": (1280, 800, False)}
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
ANSWER_WORDS = ["键盘", "咖啡", "周末"]


def server(path, body=None, accept="application/json"):
    """The server's own answer: (status, body bytes), refusals included."""
    data = None if body is None else json.dumps(body).encode()
    request = urllib.request.Request(BASE_URL + path, data=data, headers={"Accept": accept})
    if data is not None:
        request.add_header("Content-Type", "application/json")
    try:
        with urllib.request.urlopen(request, timeout=WAIT_SECONDS) as answer:
            return answer.status, answer.read()
    except urllib.error.HTTPError as refused:
        return refused.code, refused.read()


def server_json(path, body=None):
    status, data = server(path, body)
    return status, json.loads(data)


def style_path(style_id):
    return "/api/styles/" + urllib.parse.quote(style_id, safe="")


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        status, cls.summaries = server_json("/api/styles")
        assert status == 200 and cls.summaries, f"{BASE_URL}/api/styles answered {status}"
        cls.styles = {s["id"]: server_json(style_path(s["id"]))[1] for s in cls.summaries}
        cls.profile = tempfile.mkdtemp(prefix="page-test-profile-")
        cls.downloads = tempfile.mkdtemp(prefix="page-test-downloads-")
        options = webdriver.ChromeOptions()
        options.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
        for flag in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-quic",
                     "--no-first-run", "--disable-background-networking",
                     "--disable-component-update", "--disable-sync",
                     f"--user-data-dir={cls.profile}"):
            options.add_argument(flag)
        options.add_experimental_option("prefs", {"download.default_directory": cls.downloads,
                                                  "download.prompt_for_download": False})
        service = Service(shutil.which("chromedriver") or "/usr/bin/chromedriver")
        cls.driver = webdriver.Chrome(service=service, options=options)
        cls.driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                                   {"behavior": "allow", "downloadPath": cls.downloads})
        origin = urllib.parse.urlsplit(BASE_URL)
        cls.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": f"{origin.scheme}://{origin.netloc}",
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        shutil.rmtree(cls.profile, ignore_errors=True)
        shutil.rmtree(cls.downloads, ignore_errors=True)

    def wait(self, condition, what):
        return WebDriverWait(self.driver, WAIT_SECONDS).until(
            lambda d: condition(), f"waited for {what}")

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def open(self, size, fragment=""):
        """Loads the page afresh at a size and waits until its style's questions are built."""
        width, height, mobile = SIZES[size]
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 1, "mobile": mobile})
        self.driver.get("about:blank")
        self.driver.get(BASE_URL + "/" + fragment)
        self.wait(self.shown_style, "the first style's questions")
        return self.shown_style()

    def choose(self, style_id):
        Select(self.driver.find_element(By.ID, "style")).select_by_value(style_id)
        self.wait(lambda: self.shown_style() == style_id, f"the questions of {style_id}")

    def shown_style(self):
        return self.js("return document.getElementById('answers').dataset.style")

    def having(self, attribute, value):
        """The element whose data- attribute holds value: keys may be anything, so no CSS."""
        return next(e for e in self.driver.find_elements(By.CSS_SELECTOR, f"[data-{attribute}]")
                    if e.get_attribute(f"data-{attribute}") == value)

    def fill(self, style, gender_index=0):
        """Answers every question (and picks a gender) the way a person would; returns the
        request body the server should get."""
        limit = style["limits"]["answer_characters"]
        answers = {}
        for i, question in enumerate(style["questions"]):
            text = (ANSWER_WORDS[i % len(ANSWER_WORDS)] + str(i))[:limit]
            field = self.having("key", question["key"])
            field.clear()
            field.send_keys(text)
            answers[question["key"]] = text
        body = {"answers": answers}
        if style["gender"]:
            self.driver.find_element(By.CSS_SELECTOR, f"label[for='gender-{gender_index}']").click()
            body["gender"] = style["gender"]["choices"][gender_index]
        return body

    def shown_rant(self):
        rant = self.driver.find_element(By.ID, "rant")
        self.wait(lambda: rant.is_displayed() and rant.get_property("textContent"), "a rant")
        # innerText is the text as laid out: it keeps the line breaks only if the page does.
        return self.js("return arguments[0].innerText", rant)

    def expected_rant(self, style_id, body):
        status, rant = server_json(style_path(style_id) + "/rant", body)
        self.assertEqual(status, 200, rant)
        return rant["text"]

    def expected_picture(self, style_id, body):
        status, picture = server(style_path(style_id) + "/rant.png", body, "image/png")
        self.assertEqual(status, 200)
        self.assertTrue(picture.startswith(PNG_SIGNATURE))
        return picture

    def compose_and_check(self, style_id, body):
        self.driver.find_element(By.ID, "compose").click()
        self.assertEqual(self.shown_rant(), self.expected_rant(style_id, body))

    def screenshot(self, name):
        if not SHOTS:
            return
        # The whole page, not only what the window shows: on a phone the rant is below the fold.
        size = self.driver.execute_cdp_cmd("Page.getLayoutMetrics", {})["cssContentSize"]
        shot = self.driver.execute_cdp_cmd("Page.captureScreenshot", {
            "format": "png", "captureBeyondViewport": True,
            "clip": dict(x=0, y=0, width=size["width"], height=size["height"], scale=1)})
        with open(os.path.join(SHOTS, name + ".png"), "wb") as out:
            out.write(base64.b64decode(shot["data"]))

    def gendered_style(self):
        """A style that asks for a gender, where there is one, so that choice is tried too."""
        default = self.styles[self.summaries[0]["id"]]
        return next((s for s in self.styles.values() if s["gender"]), default)

    def test_compose_shows_the_servers_rant_at_both_sizes(self):
        style = self.gendered_style()
        for size, (width, _, _) in SIZES.items():
            with self.subTest(size=size):
                if self.open(size) != style["id"]:
                    self.choose(style["id"])
                    self.assertEqual(self.js("return location.hash"),
                                     "#style=" + urllib.parse.quote(style["id"], safe=""))
                # Not the first choice, which the page picks by itself.
                last = len(style["gender"]["choices"]) - 1 if style["gender"] else 0
                body = self.fill(style, gender_index=last)
                self.compose_and_check(style["id"], body)
                self.assertLessEqual(self.js("return document.documentElement.scrollWidth"), width,
                                     "the page scrolls sideways")
                box = self.js("const r = document.querySelector('main').getBoundingClientRect();"
                              "return [r.left, document.documentElement.clientWidth - r.right];")
                self.assertAlmostEqual(box[0], box[1], delta=2, msg="the column is not centred")
                color = self.js("return getComputedStyle(arguments[0]).color",
                                self.driver.find_element(By.ID, "rant"))
                red, green, blue = (int(c) for c in color[color.index("(") + 1:-1].split(",")[:3])
                self.assertTrue(red >= 200 and green < 60 and blue < 60, f"rant in {color}")
                self.screenshot(f"{size}-rant")

    def test_refusal_shows_under_its_field_until_edited(self):
        style = self.styles[self.summaries[0]["id"]]
        key = style["questions"][0]["key"]
        # Over the limit, yet well within what a request may carry.
        too_long = "a" * (style["limits"]["answer_characters"] + 1)
        status, refusal = server_json(style_path(style["id"]) + "/rant",
                                      {"answers": {key: too_long}})
        self.assertEqual((status, refusal.get("field")), (400, key), refusal)
        for size in SIZES:
            with self.subTest(size=size):
                self.open(size)
                field = self.having("key", key)
                # Typed key by key this would take minutes: all but the last character at once.
                self.js("arguments[0].value = arguments[1]", field, too_long[:-1])
                field.send_keys(too_long[-1])
                self.driver.find_element(By.ID, "compose").click()
                box = self.having("for", key)
                self.wait(box.is_displayed, "the refusal under its field")
                self.assertEqual(box.text, refusal["error"])
                self.assertEqual(field.get_attribute("aria-invalid"), "true")
                self.assertEqual(self.driver.switch_to.active_element, field)
                self.assertFalse(self.driver.find_element(By.ID, "form-error").is_displayed())
                self.assertFalse(self.driver.find_element(By.ID, "result").is_displayed())
                self.screenshot(f"{size}-refused")
                field.send_keys(Keys.BACKSPACE)
                self.wait(lambda: not box.is_displayed(), "the refusal to go on editing")
                self.assertIsNone(field.get_attribute("aria-invalid"))

    def test_refusals_without_a_field_show_above_the_button(self):
        self.open("desktop")
        missing = "no-such-style"
        status, refusal = server_json(style_path(missing))
        self.assertEqual(status, 404, refusal)
        # A style that went away between the list and the choice.
        self.js("const o = new Option(arguments[0], arguments[0]);"
                "document.getElementById('style').append(o);", missing)
        Select(self.driver.find_element(By.ID, "style")).select_by_value(missing)
        form_error = self.driver.find_element(By.ID, "form-error")
        self.wait(form_error.is_displayed, "the 404 above the button")
        self.assertEqual(form_error.text, refusal["error"])

        style = self.styles[self.summaries[0]["id"]]
        self.choose(style["id"])
        self.assertFalse(form_error.is_displayed())
        self.fill(style)
        self.driver.set_network_conditions(offline=True, latency=0, download_throughput=0,
                                           upload_throughput=0)
        try:
            self.driver.find_element(By.ID, "compose").click()
            self.wait(form_error.is_displayed, "the network trouble above the button")
        finally:
            self.driver.delete_network_conditions()
        self.assertIn("网络", form_error.text)
        self.assertFalse(self.driver.find_element(By.ID, "result").is_displayed())

    def test_link_opens_its_style_and_the_choice_goes_to_the_link(self):
        first, last = self.summaries[0]["id"], self.summaries[-1]["id"]
        fragment = "#style=" + urllib.parse.quote(last, safe="")
        self.assertEqual(self.open("phone", fragment), last)
        self.assertEqual(Select(self.driver.find_element(By.ID, "style"))
                         .first_selected_option.get_attribute("value"), last)
        style = self.styles[last]
        shown = [(self.js("return document.querySelector(`label[for='${arguments[0].id}']`)"
                          ".textContent", i), i.get_attribute("placeholder"))
                 for i in self.driver.find_elements(By.CSS_SELECTOR, "#questions input")]
        self.assertEqual(shown, [(q["label"], q["example"]) for q in style["questions"]])
        gender = self.driver.find_element(By.ID, "gender")
        self.assertEqual(gender.is_displayed(), bool(style["gender"]))
        if style["gender"]:
            self.assertEqual(gender.find_element(By.TAG_NAME, "legend").text,
                             style["gender"]["label"])
            self.assertEqual([l.text for l in gender.find_elements(By.CSS_SELECTOR, "label")],
                             style["gender"]["choices"])
        if first != last:
            self.choose(first)
            self.assertEqual(self.js("return location.hash"),
                             "#style=" + urllib.parse.quote(first, safe=""))
            self.js("location.hash = arguments[0]", fragment)
            self.wait(lambda: self.shown_style() == last, "the style of the edited link")

    def test_keyboard_alone_composes(self):
        style_id = self.open("phone")
        style = self.styles[style_id]
        # The page sends every question, answered or not.
        body = {"answers": {q["key"]: "" for q in style["questions"]}}
        for _ in range(30):
            ActionChains(self.driver).send_keys(Keys.TAB).perform()
            focused = self.driver.switch_to.active_element
            if focused.get_attribute("data-key"):
                break
        else:
            self.fail("Tab never reached a question")
        outline = self.js("return getComputedStyle(document.activeElement).outlineStyle")
        self.assertNotEqual(outline, "none", "the focused field shows no focus")
        key = focused.get_attribute("data-key")
        text = "键盘"[:style["limits"]["answer_characters"]]
        ActionChains(self.driver).send_keys(text).send_keys(Keys.ENTER).perform()
        body["answers"][key] = text
        if style["gender"]:
            body["gender"] = style["gender"]["choices"][0]
        self.assertEqual(self.shown_rant(), self.expected_rant(style_id, body))

    def composed(self):
        """Loads the page, answers and composes; returns the style and the request body."""
        style = self.gendered_style()
        if self.open("desktop") != style["id"]:
            self.choose(style["id"])
        body = self.fill(style)
        self.compose_and_check(style["id"], body)
        return style, body

    def test_copy_with_and_without_the_clipboard_api(self):
        style, body = self.composed()
        text = self.expected_rant(style["id"], body)
        status = self.driver.find_element(By.ID, "status")
        read = "navigator.clipboard.readText().then(arguments[0], e => arguments[0]('' + e))"
        self.driver.find_element(By.ID, "copy").click()
        self.wait(lambda: status.text, "word that the rant was copied")
        self.assertEqual(self.driver.execute_async_script(read), text)

        # As over plain http from another machine, where the page has no clipboard API.
        self.js("window.keptClipboard = navigator.clipboard;"
                "Object.defineProperty(navigator, 'clipboard', {value: undefined});"
                "return keptClipboard.writeText('something else')")
        self.js("document.getElementById('status').textContent = ''")  # to wait for it anew
        self.driver.find_element(By.ID, "copy").click()
        self.wait(lambda: status.text, "word that the rant was copied")
        self.assertEqual(self.driver.execute_async_script(read.replace("navigator.clipboard",
                                                                       "keptClipboard")), text)
        self.assertEqual(self.driver.switch_to.active_element.get_attribute("id"), "copy")

    def test_save_downloads_the_servers_picture(self):
        style, body = self.composed()
        expected = self.expected_picture(style["id"], body)
        self.driver.find_element(By.ID, "save").click()

        def downloaded():
            names = os.listdir(self.downloads)
            done = [n for n in names if n.endswith(".png")]
            return done if done and not any(n.endswith(".crdownload") for n in names) else None

        names = self.wait(downloaded, "the picture in the download folder")
        self.assertEqual(len(names), 1, names)
        with open(os.path.join(self.downloads, names[0]), "rb") as picture:
            self.assertEqual(picture.read(), expected)
        # No share sheet on desktop Linux: the button must not offer what cannot be done.
        self.assertEqual(self.driver.find_element(By.ID, "share").is_displayed(),
                         self.js("return 'share' in navigator"))

    def test_share_hands_over_the_picture_where_the_browser_can_share(self):
        # Desktop Linux has no share sheet, so one stands in that keeps what it was given.
        script = """
            navigator.share = async (data) => {
              const read = (f) => new Promise((done) => {
                const reader = new FileReader();
                reader.onload = () => done([f.name, f.type, reader.result.split(',')[1]]);
                reader.readAsDataURL(f);
              });
              window.shared = {files: await Promise.all((data.files || []).map(read)),
                               text: data.text || null};
            };
            navigator.canShare = (data) => true;"""
        added = self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                            {"source": script})
        try:
            style, body = self.composed()
            share = self.driver.find_element(By.ID, "share")
            self.assertTrue(share.is_displayed())
            share.click()
            shared = self.wait(lambda: self.js("return window.shared"), "the shared picture")
        finally:
            self.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                                        {"identifier": added["identifier"]})
        self.assertEqual(len(shared["files"]), 1, shared)
        name, kind, data = shared["files"][0]
        self.assertEqual((kind, base64.b64decode(data)),
                         ("image/png", self.expected_picture(style["id"], body)))
        self.assertTrue(name.endswith(".png"))


def main():
    global BASE_URL, SHOTS
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("base_url")
    parser.add_argument("--screenshots", metavar="DIR")
    args, rest = parser.parse_known_args()
    BASE_URL = args.base_url.rstrip("/")
    if args.screenshots:
        SHOTS = args.screenshots
        os.makedirs(SHOTS, exist_ok=True)
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
