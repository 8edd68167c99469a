'use strict';

// Every URL is relative to the page, so the service also works behind a proxy under a sub-path.
(() => {
  const NETWORK_TROUBLE = '连不上服务器，请检查网络后再试。';
  const UNREADABLE = '服务器的回答看不懂，请稍后再试。';

  const $ = (id) => document.getElementById(id);
  const el = {
    style: $('style'), description: $('style-description'), form: $('answers'),
    gender: $('gender'), genderLabel: $('gender-label'), genderChoices: $('gender-choices'),
    questions: $('questions'), formError: $('form-error'), compose: $('compose'),
    result: $('result'), rant: $('rant'), copy: $('copy'), save: $('save'), share: $('share'),
    status: $('status'),
  };

  let styles = [];
  let current = null;   // the chosen style as the server describes it
  let shown = null;     // the rant on screen: {id, body, text, png}
  let choosing = 0;     // bumped on every choice, so a late answer for an older one is dropped
  let busy = false;

  class Refusal extends Error {
    constructor(message, field) {
      super(message);
      this.field = field;
    }
  }

  // Fetches and reads the whole body, turning the server's JSON errors and network trouble
  // into a Refusal; a body cut off half-way counts as network trouble too.
  async function call(url, init, read) {
    let res;
    try {
      res = await fetch(url, init);
    } catch {
      throw new Refusal(NETWORK_TROUBLE, null);
    }
    if (!res.ok) throw await refusalOf(res);
    try {
      return await res[read]();
    } catch {
      throw new Refusal(NETWORK_TROUBLE, null);
    }
  }

  async function refusalOf(res) {
    let message = '';
    let field = null;
    try {
      const body = await res.json();
      if (typeof body.error === 'string') message = body.error;
      if (typeof body.field === 'string') field = body.field;
    } catch {
      // A proxy's HTML error page: the status is all there is to tell.
    }
    if (!message) message = `服务器出错了（${res.status}）。`;
    const wait = res.headers.get('Retry-After');
    if ((res.status === 429 || res.status === 503) && /^\d+$/.test(wait || '')) {
      message += ` 请 ${wait} 秒后再试。`;
    }
    return new Refusal(message, field);
  }

  const stylePath = (id) => 'api/styles/' + encodeURIComponent(id);

  function idFromHash() {
    const id = new URLSearchParams(location.hash.slice(1)).get('style');
    return styles.some((s) => s.id === id) ? id : null;
  }

  async function start() {
    try {
      styles = await call('api/styles', {headers: {Accept: 'application/json'}}, 'json');
    } catch (e) {
      showFormError(e.message);
      return;
    }
    if (!Array.isArray(styles) || styles.length === 0) {
      showFormError('服务器上没有咆哮体。');
      return;
    }
    for (const s of styles) {
      const option = document.createElement('option');
      option.value = s.id;
      option.textContent = s.name;
      el.style.append(option);
    }
    el.style.disabled = false;
    el.style.addEventListener('change', () => choose(el.style.value, true));
    window.addEventListener('hashchange', () => {
      const id = idFromHash();
      if (id && id !== el.style.value) choose(id, false);
    });
    choose(idFromHash() || styles[0].id, false);
  }

  async function choose(id, remember) {
    const ticket = ++choosing;
    el.style.value = id;
    // replaceState: a choice made here is not a page of its own for the Back button.
    if (remember) history.replaceState(null, '', '#style=' + encodeURIComponent(id));
    const summary = styles.find((s) => s.id === id);
    el.description.textContent = summary ? summary.description : '';
    el.form.removeAttribute('data-style');
    current = null;
    hideResult();
    clearErrors();
    let detail;
    try {
      detail = await call(stylePath(id), {headers: {Accept: 'application/json'}}, 'json');
    } catch (e) {
      if (ticket === choosing) showFormError(e.message);
      return;
    }
    if (ticket !== choosing) return;
    const kept = answersByKey();
    try {
      buildGender(detail.gender);
      buildQuestions(detail.questions, kept);
    } catch {
      showFormError(UNREADABLE);
      return;
    }
    current = detail;
    el.form.dataset.style = id;
  }

  function buildGender(gender) {
    el.genderChoices.replaceChildren();
    el.gender.hidden = !gender;
    if (!gender) return;
    el.genderLabel.textContent = gender.label;
    gender.choices.forEach((choice, i) => {
      const input = document.createElement('input');
      input.type = 'radio';
      input.name = 'gender';
      input.id = 'gender-' + i;
      input.value = choice;
      input.checked = i === 0;
      input.setAttribute('aria-describedby', 'error-gender');
      input.addEventListener('change', () => clearFieldError('gender'));
      const label = document.createElement('label');
      label.htmlFor = input.id;
      label.textContent = choice;
      const item = document.createElement('span');
      item.className = 'choice';
      item.append(input, label);
      el.genderChoices.append(item);
    });
  }

  function buildQuestions(questions, kept) {
    el.questions.replaceChildren();
    questions.forEach((q, i) => {
      const label = document.createElement('label');
      label.htmlFor = 'answer-' + i;
      label.textContent = q.label;
      const input = document.createElement('input');
      input.type = 'text';
      input.id = 'answer-' + i;
      input.dataset.key = q.key;
      input.placeholder = q.example || '';
      input.value = kept.get(q.key) || '';
      input.autocomplete = 'off';
      input.enterKeyHint = 'go';
      input.setAttribute('aria-describedby', 'error-' + i);
      input.addEventListener('input', () => clearFieldError(q.key));
      const error = document.createElement('p');
      error.className = 'field-error';
      error.id = 'error-' + i;
      error.dataset.for = q.key;
      error.hidden = true;
      const item = document.createElement('div');
      item.className = 'question';
      item.append(label, input, error);
      el.questions.append(item);
    });
  }

  const answerInputs = () => [...el.questions.querySelectorAll('input[data-key]')];

  // Answers typed for one style stay when another style asks the same question.
  function answersByKey() {
    return new Map(answerInputs().map((input) => [input.dataset.key, input.value]));
  }

  function requestBody() {
    const body = {answers: Object.fromEntries(answersByKey())};
    const picked = el.genderChoices.querySelector('input[name="gender"]:checked');
    if (current.gender && picked) body.gender = picked.value;
    return body;
  }

  async function compose() {
    if (!current || busy) return;
    busy = true;
    el.form.setAttribute('aria-busy', 'true');
    clearErrors();
    const id = current.id;
    const body = requestBody();
    const ticket = choosing;
    try {
      const rant = await call(stylePath(id) + '/rant', {
        method: 'POST',
        headers: {'Content-Type': 'application/json', Accept: 'application/json'},
        body: JSON.stringify(body),
      }, 'json');
      if (ticket === choosing) showRant(id, body, rant);
    } catch (e) {
      if (ticket !== choosing) return;
      showRefusal(e instanceof Refusal ? e : new Refusal(UNREADABLE, null));
    } finally {
      busy = false;
      el.form.removeAttribute('aria-busy');
    }
  }

  function showRant(id, body, rant) {
    const text = typeof rant.text === 'string' ? rant.text : (rant.lines || []).join('\n');
    shown = {id, body, text, png: null};
    el.rant.textContent = text;
    el.status.textContent = '';
    el.result.hidden = false;
    el.result.scrollIntoView({block: 'nearest'});
    // Sharing must start while the tap still counts as the person's own act, which a fetch
    // begun only on the tap can outlast; so the picture is fetched ahead where sharing exists.
    if (navigator.share) picture().catch(() => {});
  }

  function hideResult() {
    shown = null;
    el.result.hidden = true;
    el.rant.textContent = '';
    el.status.textContent = '';
  }

  function errorFor(field) {
    return [...document.querySelectorAll('.field-error[data-for]')]
      .find((p) => p.dataset.for === field) || null;
  }

  function inputsFor(field) {
    if (field === 'gender') return [...el.genderChoices.querySelectorAll('input')];
    return answerInputs().filter((input) => input.dataset.key === field);
  }

  function showRefusal(e) {
    const box = e.field !== null ? errorFor(e.field) : null;
    const inputs = e.field !== null ? inputsFor(e.field) : [];
    if (!box || inputs.length === 0) {
      showFormError(e.message);
      return;
    }
    box.textContent = e.message;
    box.hidden = false;
    for (const input of inputs) input.setAttribute('aria-invalid', 'true');
    (inputs.find((input) => input.checked) || inputs[0]).focus();
  }

  function clearFieldError(field) {
    const box = errorFor(field);
    if (box) {
      box.hidden = true;
      box.textContent = '';
    }
    for (const input of inputsFor(field)) input.removeAttribute('aria-invalid');
  }

  function clearErrors() {
    for (const box of document.querySelectorAll('.field-error[data-for]')) {
      clearFieldError(box.dataset.for);
    }
    el.formError.hidden = true;
    el.formError.textContent = '';
  }

  function showFormError(message) {
    el.formError.textContent = message;
    el.formError.hidden = false;
  }

  function say(message) {
    el.status.textContent = message;
  }

  // One fetch per rant shown, kept for saving and sharing; a failed one is tried again.
  function picture() {
    const rant = shown;
    if (!rant.png) {
      rant.png = call(stylePath(rant.id) + '/rant.png', {
        method: 'POST',
        headers: {'Content-Type': 'application/json', Accept: 'image/png'},
        body: JSON.stringify(rant.body),
      }, 'blob');
      rant.png.catch(() => { rant.png = null; });
    }
    return rant.png;
  }

  function pictureName() {
    return 'vornaxel-' + shown.id.replace(/[^\w.-]+/g, '_') + '.png';
  }

  async function copy() {
    if (!shown) return;
    const text = shown.text;
    let done = false;
    if (navigator.clipboard && window.isSecureContext) {
      try {
        await navigator.clipboard.writeText(text);
        done = true;
      } catch {
        // Refused (no permission, page not focused): the selection way may still work.
      }
    }
    if (!done) done = copyBySelection(text);
    say(done ? '已复制。' : '复制不了，请长按咆哮的字自己复制。');
  }

  // Plain http on a phone's local network is not a secure context and has no clipboard API.
  function copyBySelection(text) {
    const area = document.createElement('textarea');
    area.value = text;
    area.readOnly = true;
    area.className = 'offscreen';
    document.body.append(area);
    area.select();
    area.setSelectionRange(0, text.length);
    let done = false;
    try {
      done = document.execCommand('copy');
    } catch {
      done = false;
    }
    area.remove();
    el.copy.focus();
    return done;
  }

  async function save() {
    if (!shown) return;
    let blob;
    try {
      blob = await picture();
    } catch (e) {
      say(e.message);
      return;
    }
    const url = URL.createObjectURL(blob);
    const link = document.createElement('a');
    link.href = url;
    link.download = pictureName();
    document.body.append(link);
    link.click();
    link.remove();
    // The download reads the blob after click() returns; give it time before letting it go.
    setTimeout(() => URL.revokeObjectURL(url), 60000);
    say('图片已下载。');
  }

  async function share() {
    if (!shown) return;
    const text = shown.text;
    try {
      const file = new File([await picture()], pictureName(), {type: 'image/png'});
      if (navigator.canShare && navigator.canShare({files: [file]})) {
        await navigator.share({files: [file]});
      } else {
        await navigator.share({text});
      }
    } catch (e) {
      if (e.name === 'AbortError') return;
      if (e.name === 'NotAllowedError') say('请再点一次分享。');
      else say(e instanceof Refusal ? e.message : '分享没有成功。');
    }
  }

  el.form.addEventListener('submit', (event) => {
    event.preventDefault();
    compose();
  });
  el.copy.addEventListener('click', copy);
  el.save.addEventListener('click', save);
  el.share.addEventListener('click', share);
  el.share.hidden = !navigator.share;
  start();
})();
