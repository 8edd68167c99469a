<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>vornaxel::BannerPicture</name>
    <message>
        <source>Cannot load the banner picture “%1”: %2</source>
        <translation>无法加载横幅图片“%1”：%2</translation>
    </message>
    <message>
        <source>The picture is too large (%1 × %2 pixels; at most %3 pixels a side and %4 MB decoded)</source>
        <translation>图片过大（%1 × %2 像素，上限为边长 %3 像素、解码 %4 MB）</translation>
    </message>
    <message>
        <source>The %1 picture is incomplete: the file ends before the picture does</source>
        <translation>%1 图片不完整，文件在图片结束之前中断</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>The file is too large (%1 bytes; a picture may have %2)</source>
        <translation>文件过大（%1 字节，图片上限为 %2 字节）</translation>
    </message>
    <message>
        <source>Unsupported picture type “%1”</source>
        <translation>不支持的图片类型“%1”</translation>
    </message>
    <message>
        <source>This platform cannot read %1 pictures</source>
        <translation>本平台无法读取 %1 图片</translation>
    </message>
    <message>
        <source>The picture cannot be read as %1 (%2)</source>
        <translation>图片内容无法按 %1 格式读取（%2）</translation>
    </message>
    <message>
        <source>Frame %1 of the animation cannot be read (%2)</source>
        <translation>动画的第 %1 帧无法读取（%2）</translation>
    </message>
</context>
<context>
    <name>vornaxel::CaptionBar</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Roll up</source>
        <translation>卷起</translation>
    </message>
    <message>
        <source>Roll down</source>
        <translation>展开</translation>
    </message>
    <message>
        <source>Hide in the notification area</source>
        <translation>隐藏到通知区域</translation>
    </message>
</context>
<context>
    <name>vornaxel::CommandLine</name>
    <message>
        <source>no</source>
        <translation>零</translation>
    </message>
    <message>
        <source>one</source>
        <translation>一</translation>
    </message>
    <message>
        <source>two</source>
        <translation>两</translation>
    </message>
    <message>
        <source>three</source>
        <translation>三</translation>
    </message>
    <message>
        <source>four</source>
        <translation>四</translation>
    </message>
    <message>
        <source>five</source>
        <translation>五</translation>
    </message>
    <message>
        <source>six</source>
        <translation>六</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>七</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>八</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>九</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>十</translation>
    </message>
    <message>
        <source>eleven</source>
        <translation>十一</translation>
    </message>
    <message>
        <source>twelve</source>
        <translation>十二</translation>
    </message>
    <message>
        <source>Line %1 of standard input is longer than %2 KiB.</source>
        <translation>标准输入的第 %1 行超过了 %2 KiB。</translation>
    </message>
    <message>
        <source>Line %1 of standard input is not UTF-8.</source>
        <translation>标准输入的第 %1 行不是 UTF-8 文字。</translation>
    </message>
    <message>
        <source>Standard input holds more than one line, one per answer.</source>
        <translation>标准输入超过了一行；每个回答占一行。</translation>
    </message>
    <message>
        <source>Standard input holds more than %1 lines, one per answer.</source>
        <translation>标准输入超过了%1行；每个回答占一行。</translation>
    </message>
    <message>
        <source> Try --help.</source>
        <translation> 用法请看 --help。</translation>
    </message>
    <message>
        <source>cannot write to standard output.</source>
        <translation>无法写入标准输出。</translation>
    </message>
    <message>
        <source>ok: %1 &quot;%2&quot;, %3 questions, %4 lines</source>
        <translation>ok: %1 “%2”，%3 个问题，%4 行</translation>
    </message>
    <message>
        <source>no style &apos;%1&apos;; the styles are: %2.</source>
        <translation>没有叫“%1”的风格；现有的风格有：%2。</translation>
    </message>
    <message>
        <source>%1 is the classic style&apos;s; answer the style %2 with --answer KEY=VALUE.</source>
        <translation>%1 是经典风格的选项；回答风格 %2 的问题请用 --answer 键=回答。</translation>
    </message>
    <message>
        <source>The style %1 asks no &apos;%2&apos;; its keys: %3.</source>
        <translation>风格 %1 没有叫“%2”的问题；它的问题有：%3。</translation>
    </message>
    <message>
        <source>The style %1 asks no gender; leave out --gender.</source>
        <translation>风格 %1 不问性别；请去掉 --gender。</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 或 %2</translation>
    </message>
    <message>
        <source>--gender takes %1, not &apos;%2&apos;.</source>
        <translation>--gender 只能是 %1，不能是“%2”。</translation>
    </message>
    <message>
        <source>the rant is too long for a picture.</source>
        <translation>咆哮太长，画不成一张图片。</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>the rant would be %1 bytes of text, more than the %2 (1 MiB) a rant may hold; give shorter answers.</source>
        <translation>这段咆哮会有 %1 字节，超过了一段咆哮最多能有的 %2 字节（1 MiB），请把回答写短一些。</translation>
    </message>
    <message>
        <source>argument %1 is not UTF-8.</source>
        <translation>第 %1 个参数不是 UTF-8 文字。</translation>
    </message>
    <message>
        <source>classic: %1</source>
        <translation>经典风格：%1</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>显示本帮助后退出。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>显示版本后退出。</translation>
    </message>
    <message>
        <source>Write the rant to standard output in UTF-8.</source>
        <translation>把咆哮以 UTF-8 写到标准输出。</translation>
    </message>
    <message>
        <source>Write it in GBK with CR LF line ends instead (the bytes 复制 gives).</source>
        <translation>改以 GBK 写出，行尾为 CR LF（与“复制”得到的字节相同）。</translation>
    </message>
    <message>
        <source>Write its picture as PNG to &lt;file&gt;; - is standard output.</source>
        <translation>把咆哮的图片以 PNG 写到 &lt;file&gt;；- 表示标准输出。</translation>
    </message>
    <message>
        <source>List the styles, one per line: id, a tab, name.</source>
        <translation>列出所有风格，每行一个：标识、制表符、名称。</translation>
    </message>
    <message>
        <source>Check a style file as the styles folder would read it.</source>
        <translation>像风格文件夹那样检查一个风格文件。</translation>
    </message>
    <message>
        <source>A style id from --list-styles, or a .toml file; classic by default.</source>
        <translation>--list-styles 列出的风格标识，或一个 .toml 文件；默认为经典风格。</translation>
    </message>
    <message>
        <source>Answer the style&apos;s question &lt;key&gt;; once per question.</source>
        <translation>回答风格中键为 &lt;key&gt; 的问题；每个问题一次。</translation>
    </message>
    <message>
        <source>The style&apos;s gender choice, by label; the first (男) by default.</source>
        <translation>按名称选择风格的性别；默认为第一个（男）。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>多余的参数“%1”。</translation>
    </message>
    <message>
        <source>--answer takes KEY=VALUE, not &apos;%1&apos;.</source>
        <translation>--answer 的写法是 键=回答，而不是“%1”。</translation>
    </message>
    <message>
        <source>The answer to &apos;%1&apos; is given twice (%2 and %3).</source>
        <translation>“%1”的回答给了两次（%2 和 %3）。</translation>
    </message>
    <message>
        <source>Give the answers as options or on standard input (&apos;-&apos;), not both.</source>
        <translation>回答要么写成选项，要么从标准输入（&apos;-&apos;）给出，不能两样都用。</translation>
    </message>
    <message>
        <source>--style needs an id or a file name.</source>
        <translation>--style 需要一个风格标识或文件名。</translation>
    </message>
    <message>
        <source>%1 takes no other option or argument.</source>
        <translation>%1 不能再带别的选项或参数。</translation>
    </message>
    <message>
        <source>--check-style needs a file name.</source>
        <translation>--check-style 需要一个文件名。</translation>
    </message>
    <message>
        <source>Nothing to do: give --print, --gbk or --image &lt;file&gt;.</source>
        <translation>没有要做的事：请给出 --print、--gbk 或 --image &lt;file&gt;。</translation>
    </message>
    <message>
        <source>--image needs a file name.</source>
        <translation>--image 需要一个文件名。</translation>
    </message>
    <message>
        <source>--image - and --print or --gbk would share standard output.</source>
        <translation>--image - 与 --print 或 --gbk 会争用标准输出。</translation>
    </message>
    <message>
        <source>
Arguments:
</source>
        <translation>
参数：
</translation>
    </message>
    <message>
        <source>Read the answers from standard input instead, one line per question
</source>
        <translation>改从标准输入读回答，每个问题一行，
</translation>
    </message>
    <message>
        <source>in the style&apos;s order; no more lines than questions.
</source>
        <translation>按风格的提问顺序；行数不能多于问题数。
</translation>
    </message>
    <message>
        <source>Serve rants over HTTP; a bare port listens on 127.0.0.1 only.</source>
        <translation>通过 HTTP 提供咆哮体；只写端口时只在 127.0.0.1 上监听。</translation>
    </message>
    <message>
        <source>With --serve: the style folder, instead of the data folder&apos;s.</source>
        <translation>与 --serve 同用：用这个风格文件夹，而不是数据文件夹里的。</translation>
    </message>
    <message>
        <source>
Examples:
  vornaxel --print --gender 女 --profession 设计师 --since 3 --opinion 苦逼 --event 改稿 --hobby 逛街
  printf &apos;%s\n&apos; 程序员 2008 无聊 加班 睡觉 | vornaxel --print -
  vornaxel --image rant.png --profession 程序员 --since 2008
  vornaxel --print --style exam --answer subject=高数 --answer score=59
  vornaxel --list-styles

Exit codes:
  0  done
  1  a file or standard output could not be written, or no display for the window;
     --check-style: the style file cannot be used; --serve: cannot listen there
  2  a bad command line or standard input: an unknown option, a missing value, an
     unknown style, question or gender, an answer given twice, answers both as options
     and on standard input, nothing to do, text that is not UTF-8, more lines than
     questions; a style file that cannot be used; a rant of more than 1 MiB
</source>
        <translation>
示例：
  vornaxel --print --gender 女 --profession 设计师 --since 3 --opinion 苦逼 --event 改稿 --hobby 逛街
  printf &apos;%s\n&apos; 程序员 2008 无聊 加班 睡觉 | vornaxel --print -
  vornaxel --image rant.png --profession 程序员 --since 2008
  vornaxel --print --style exam --answer subject=高数 --answer score=59
  vornaxel --list-styles

退出码：
  0  完成
  1  无法写入文件或标准输出，或者没有可供窗口使用的显示；
     --check-style：风格文件无法使用；--serve：无法在该地址监听
  2  命令行或标准输入有误：未知的选项、缺少值、未知的风格、问题或性别、
     同一回答给了两次、回答既写成选项又从标准输入给出、没有要做的事、
     文字不是 UTF-8、行数多于问题数；风格文件无法使用；咆哮超过 1 MiB
</translation>
    </message>
    <message>
        <source>--serve takes a port and no other option but --styles and --rate.</source>
        <translation>--serve 需要一个端口，除 --styles 和 --rate 外不能再带别的选项。</translation>
    </message>
    <message>
        <source>--rate takes a number of requests a second, more than 0.</source>
        <translation>--rate 需要一个大于 0 的数：每秒的请求数。</translation>
    </message>
    <message>
        <source>--styles and --rate go with --serve.</source>
        <translation>--styles 和 --rate 只能与 --serve 同用。</translation>
    </message>
    <message>
        <source>Usage: vornaxel [Qt options]
       vornaxel --print|--gbk|--image &lt;file&gt; [--style &lt;id|file&gt;] [answers] [-]
       vornaxel --list-styles | --check-style &lt;file&gt;
       vornaxel --serve [address:]port [--styles &lt;dir&gt;] [--rate &lt;n&gt;]

Writes a roar-style rant without opening the window. With no option of its own the
window starts, and Qt&apos;s options (-platform xcb, -style fusion) reach it.

Options:
</source>
        <translation>用法：vornaxel [Qt 选项]
      vornaxel --print|--gbk|--image &lt;file&gt; [--style &lt;id|file&gt;] [回答] [-]
      vornaxel --list-styles | --check-style &lt;file&gt;
      vornaxel --serve [地址:]端口 [--styles &lt;dir&gt;] [--rate &lt;n&gt;]

不打开窗口，直接写出一段咆哮体。不带本程序自己的选项时启动窗口，Qt 的选项
（-platform xcb、-style fusion）交给窗口。

选项：
</translation>
    </message>
    <message>
        <source>With --serve: at most &lt;n&gt; requests a second from one address.</source>
        <translation>与 --serve 同用：同一地址每秒最多 &lt;n&gt; 个请求。</translation>
    </message>
</context>
<context>
    <name>vornaxel::ErrorGuard</name>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
</context>
<context>
    <name>vornaxel::RantMenu</name>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>Copy as picture</source>
        <translation>复制为图片</translation>
    </message>
    <message>
        <source>Save as picture…</source>
        <translation>保存为图片…</translation>
    </message>
</context>
<context>
    <name>vornaxel::RantWindow</name>
    <message>
        <source>Cannot note the chosen style in %1</source>
        <translation>无法在 %1 中记下所选的风格</translation>
    </message>
    <message>
        <source>The file of the style “%1” is gone; %2 is used instead</source>
        <translation>风格“%1”的文件已不在，改用%2</translation>
    </message>
    <message>
        <source>The rant would be %1 bytes of text, more than the %2 (1 MiB) a rant may hold; give shorter answers.</source>
        <translation>这段咆哮会有 %1 字节，超过了一段咆哮最多能有的 %2 字节（1 MiB），请把回答写短一些。</translation>
    </message>
</context>
<context>
    <name>vornaxel::Serve</name>
    <message>
        <source>vornaxel: cannot listen on %1: %2</source>
        <translation>vornaxel：无法在 %1 上监听：%2</translation>
    </message>
    <message>
        <source>vornaxel: serving on http://%1/</source>
        <translation>vornaxel：正在 http://%1/ 上提供服务</translation>
    </message>
    <message>
        <source>--serve takes PORT, ADDRESS:PORT or [IPv6 ADDRESS]:PORT, not &apos;%1&apos;.</source>
        <translation>--serve 需要 端口、地址:端口 或 [IPv6 地址]:端口，而不是“%1”。</translation>
    </message>
</context>
<context>
    <name>vornaxel::SettingAccess</name>
    <message>
        <source>cannot lock settings file</source>
        <translation>无法锁定设置文件</translation>
    </message>
    <message>
        <source>larger than a settings file may be, left untouched:</source>
        <translation>超过设置文件允许的大小，未作改动：</translation>
    </message>
    <message>
        <source>cannot read settings file to update it:</source>
        <translation>无法读取要更新的设置文件：</translation>
    </message>
    <message>
        <source>not a settings file, left untouched:</source>
        <translation>不是设置文件，未作改动：</translation>
    </message>
    <message>
        <source>the value would not read back from settings file</source>
        <translation>写入的值无法从设置文件中原样读回：</translation>
    </message>
    <message>
        <source>cannot write settings file</source>
        <translation>无法写入设置文件</translation>
    </message>
</context>
<context>
    <name>vornaxel::SettingsNames</name>
    <message>
        <source>section name is empty</source>
        <translation>节名为空</translation>
    </message>
    <message>
        <source>key name is empty</source>
        <translation>键名为空</translation>
    </message>
    <message>
        <source>section name holds a line break or a NUL character</source>
        <translation>节名中含有换行或 NUL 字符</translation>
    </message>
    <message>
        <source>key name holds a line break or a NUL character</source>
        <translation>键名中含有换行或 NUL 字符</translation>
    </message>
    <message>
        <source>section name starts or ends with a space or tab</source>
        <translation>节名以空格或制表符开头或结尾</translation>
    </message>
    <message>
        <source>key name starts or ends with a space or tab</source>
        <translation>键名以空格或制表符开头或结尾</translation>
    </message>
    <message>
        <source>section name holds &quot;]&quot;</source>
        <translation>节名中含有“]”</translation>
    </message>
    <message>
        <source>key name holds &quot;=&quot;</source>
        <translation>键名中含有“=”</translation>
    </message>
    <message>
        <source>key name starts with &quot;;&quot;, &quot;#&quot; or &quot;[&quot;</source>
        <translation>键名以“;”“#”或“[”开头</translation>
    </message>
</context>
<context>
    <name>vornaxel::SettingsTool</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>请运行 &apos;%1 --help&apos; 查看用法。</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>无法写入标准输出</translation>
    </message>
    <message>
        <source>Usage: %1 set FILE SECTION KEY VALUE
       %1 get FILE SECTION KEY
       %1 --help | --version

Writes or reads one value of a settings file (such as SetConfig.ini or the
site&apos;s qzv.rar) in the scrambled form the program reads. Command-line texts
are UTF-8; the file holds GBK. Section and key names match without regard to
case.

Commands:
  set FILE SECTION KEY VALUE  Store VALUE under KEY in [SECTION] of FILE,
                              making the file, section and key as needed and
                              keeping every other line as it is.
  get FILE SECTION KEY        Print the value under KEY in [SECTION] of FILE
                              as the program reads it.

Options (before the command; what follows it is taken as it is, so a VALUE may
start with &apos;-&apos;):
  -h, --help     Show this help and exit.
  -v, --version  Show the version and exit.

Exit codes:
  0  Done.
  1  The file could not be read or written (it is then left as it was), or get
     found no such section or key in it.
  2  A misuse: an unknown command or option, a wrong number of arguments, an
     argument that is not UTF-8, or a section or key the file cannot hold.

Examples:
  %1 set qzv.rar qzvpath fname1 http://example.com/banner.gif
  %1 get qzv.rar qzvpath fname1
</source>
        <translation>用法：%1 set 文件 节 键 值
      %1 get 文件 节 键
      %1 --help | --version

按程序读取的加密形式，写入或读出设置文件（例如 SetConfig.ini 或网站上的
qzv.rar）中的一个值。命令行上的文字为 UTF-8，文件中保存的是 GBK。节名和键名
不区分大小写。

命令：
  set 文件 节 键 值   把“值”存到“文件”中 [节] 的“键”下；文件、节或键不存在时
                      一并建立，其他各行保持原样。
  get 文件 节 键      按程序读取的方式，打印“文件”中 [节] 的“键”下的值。

选项（写在命令之前；命令之后的内容原样照收，所以“值”可以以 &apos;-&apos; 开头）：
  -h, --help     显示本帮助后退出。
  -v, --version  显示版本后退出。

退出码：
  0  完成。
  1  无法读取或写入文件（文件保持原样），或者 get 在文件中找不到该节或键。
  2  用法错误：未知的命令或选项、参数个数不对、参数不是 UTF-8，
     或者节名、键名无法保存在文件中。

示例：
  %1 set qzv.rar qzvpath fname1 http://example.com/banner.gif
  %1 get qzv.rar qzvpath fname1
</translation>
    </message>
    <message>
        <source>no settings file &quot;%1&quot;</source>
        <translation>没有设置文件“%1”</translation>
    </message>
    <message>
        <source>cannot read settings file &quot;%1&quot;</source>
        <translation>无法读取设置文件“%1”</translation>
    </message>
    <message>
        <source>no key &quot;%1&quot; in section [%2] of &quot;%3&quot;</source>
        <translation>“%3”的 [%2] 节中没有键“%1”</translation>
    </message>
    <message>
        <source>VALUE must not hold a NUL character</source>
        <translation>“值”中不能含有 NUL 字符</translation>
    </message>
    <message>
        <source>an argument is not valid UTF-8</source>
        <translation>有一个参数不是有效的 UTF-8</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>没有给出命令</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot; (use set or get)</source>
        <translation>未知的命令“%1”（请用 set 或 get）</translation>
    </message>
    <message>
        <source>set takes FILE SECTION KEY VALUE</source>
        <translation>set 需要：文件 节 键 值</translation>
    </message>
    <message>
        <source>get takes FILE SECTION KEY</source>
        <translation>get 需要：文件 节 键</translation>
    </message>
    <message>
        <source>SECTION and KEY must not be empty</source>
        <translation>节和键都不能为空</translation>
    </message>
</context>
<context>
    <name>vornaxel::SharePicture</name>
    <message>
        <source>Too much text to draw as one picture.</source>
        <translation>文字太多，画不成一张图片。</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>保存为图片</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG 图片 (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1: %2</source>
        <translation>图片无法保存到 %1：%2</translation>
    </message>
</context>
<context>
    <name>vornaxel::StyleChooser</name>
    <message>
        <source>Open the style folder…</source>
        <translation>打开风格文件夹…</translation>
    </message>
    <message>
        <source>Errors in style files…</source>
        <translation>风格文件的错误…</translation>
    </message>
</context>
<context>
    <name>vornaxel::StyleLine</name>
    <message>
        <source>This { is never closed: end the placeholder with }, or write {{ for a { of its own.</source>
        <translation>这个 { 没有配对的 }：请用 } 结束占位符；要写 { 本身请写 {{</translation>
    </message>
    <message>
        <source>{first:} needs the key of a question after the colon, as in {first:work}.</source>
        <translation>{first:} 的冒号后面要写一个问题的键名，比如 {first:work}</translation>
    </message>
    <message>
        <source>Unknown placeholder {%1}: this style has no question called %2.</source>
        <translation>未知的占位符 {%1}：这个风格没有叫 %2 的问题</translation>
    </message>
    <message>
        <source>This } closes nothing: write }} for a } of its own.</source>
        <translation>这个 } 前面没有配对的 {：要写 } 本身请写 }}</translation>
    </message>
</context>
<context>
    <name>vornaxel::StyleProblems</name>
    <message>
        <source>%1 style files have errors</source>
        <translation>%1 个风格文件有错误</translation>
    </message>
</context>
<context>
    <name>vornaxel::StyleProblemsDialog</name>
    <message>
        <source>Errors in style files</source>
        <translation>风格文件的错误</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>vornaxel::StyleReader</name>
    <message>
        <source>Unknown key %1: only %2 may stand here.</source>
        <translation>不认识的键 %1：这里只能写 %2</translation>
    </message>
    <message>
        <source>%1 must be text in quotes.</source>
        <translation>%1 要写成引号里的文字</translation>
    </message>
    <message>
        <source>This text is too long: %1 characters, where at most %2 may stand.</source>
        <translation>这段文字太长了：有 %1 个字，这里最多只能写 %2 个字</translation>
    </message>
    <message>
        <source>%1 is missing: add %2.</source>
        <translation>缺少 %1：请加上 %2</translation>
    </message>
    <message>
        <source>%1 must be a list in square brackets: %1 = [ … ].</source>
        <translation>%1 要写成方括号里的列表：%1 = [ … ]</translation>
    </message>
    <message>
        <source>%1 is an empty list: give it at least one entry.</source>
        <translation>%1 是空列表：至少要写一项</translation>
    </message>
    <message>
        <source>Each entry of %1 must be a table, written { … } or as a [[%1]] section.</source>
        <translation>%1 的每一项都要是一个表，写成 { … } 或 [[%1]] 分区</translation>
    </message>
    <message>
        <source>More than %1 questions: a style may ask at most %1.</source>
        <translation>问题超过了 %1 个：一个风格最多只能问 %1 个问题</translation>
    </message>
    <message>
        <source>The key %1 cannot be used: key names may use only lowercase English letters, digits and underscores, and must start with a letter.</source>
        <translation>键名 %1 不能用：键名只能用小写英文字母、数字和下划线，并以字母开头</translation>
    </message>
    <message>
        <source>The key %1 is taken by the placeholder {%1}: choose another key.</source>
        <translation>键名 %1 已经给占位符 {%1} 用了：请换一个键名</translation>
    </message>
    <message>
        <source>Another question above already has the key %1: each question needs a key of its own.</source>
        <translation>前面已经有问题用了键名 %1：每个问题的键名都要不一样</translation>
    </message>
    <message>
        <source>gender must be a section: write [gender] with label and choices under it.</source>
        <translation>gender 要写成一个分区：先写 [gender]，下面再写 label 和 choices</translation>
    </message>
    <message>
        <source>More than %1 gender choices: a style may offer at most %1.</source>
        <translation>性别选项超过了 %1 个：一个风格最多只能有 %1 个</translation>
    </message>
    <message>
        <source>More than %1 lines: a style may have at most %1.</source>
        <translation>超过了 %1 行：一个风格最多只能有 %1 行</translation>
    </message>
    <message>
        <source>Each line must be text in quotes.</source>
        <translation>每一行都要写成引号里的文字</translation>
    </message>
    <message>
        <source>The name is empty: give the style a name.</source>
        <translation>名字是空的：请给这个风格起个名字</translation>
    </message>
    <message>
        <source>A style file may be at most %1 KiB, and this one is larger.</source>
        <translation>风格文件最大只能有 %1 KiB，这个文件超过了</translation>
    </message>
    <message>
        <source>This is not UTF-8 text: save the file in the UTF-8 encoding.</source>
        <translation>这里不是 UTF-8 文字：请把文件存成 UTF-8 编码</translation>
    </message>
    <message>
        <source>Characters from U+F0000 to U+%1 (private use) cannot stand in a style file.</source>
        <translation>风格文件里不能有 U+F0000 到 U+%1 之间的字符（私用区字符）</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>还有 %n 处</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vornaxel::StyleShelf</name>
    <message>
        <source>The name %1 belongs to a built-in style, capitals or not: give the file another name.</source>
        <translation>%1 是内置风格的名字（不分大小写）：请给文件换个名字</translation>
    </message>
    <message>
        <source>%1 in the same folder already has this name, capitals or not: give one of the two files another name.</source>
        <translation>同一个文件夹里的 %1 已经用了这个名字（不分大小写）：请给其中一个文件换个名字</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>没有这个文件</translation>
    </message>
    <message>
        <source>This is not a regular file.</source>
        <translation>这不是一个普通文件</translation>
    </message>
    <message>
        <source>A style file may be at most %1 KiB, and this one is larger.</source>
        <translation>风格文件最大只能有 %1 KiB，这个文件超过了</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>读不了这个文件</translation>
    </message>
</context>
<context>
    <name>vornaxel::StyleSyntax</name>
    <message>
        <source>A section name must follow [, as in [gender] or [[questions]].</source>
        <translation>[ 后面要写分区的名字，比如 [gender] 或 [[questions]]</translation>
    </message>
    <message>
        <source>“%1” cannot stand here: a key is written in English letters, digits, _ and -, or in quotes.</source>
        <translation>这里不能有“%1”：键名要用英文字母、数字、_ 和 - 来写，或者放在引号里</translation>
    </message>
    <message>
        <source>This value is not understood: text goes in quotes, as in name = &quot;我的风格&quot;.</source>
        <translation>看不懂这个值：文字要放在引号里，比如 name = &quot;我的风格&quot;</translation>
    </message>
    <message>
        <source>This key is already given above: each key may be given only once.</source>
        <translation>这个键在前面已经写过了：每个键只能写一次</translation>
    </message>
    <message>
        <source>%1 is already given above: each key may be given only once.</source>
        <translation>%1 在前面已经写过了：每个键只能写一次</translation>
    </message>
    <message>
        <source>This text has no closing quote before the line ends.</source>
        <translation>这段文字到行尾都没有结束的引号</translation>
    </message>
    <message>
        <source>This text holds an invisible control character (%1), which cannot stand in it: remove it.</source>
        <translation>这段文字里有一个看不见的控制字符（%1），文字里不能有它：请删掉</translation>
    </message>
    <message>
        <source>A backslash starts an escape, and \%1 is none: write \\ for a backslash itself.</source>
        <translation>反斜杠 \ 表示转义，但 \%1 不是有效的转义：要写反斜杠本身请写 \\</translation>
    </message>
    <message>
        <source>Only spaces may follow a backslash at the end of a line.</source>
        <translation>行尾的反斜杠后面只能有空格</translation>
    </message>
    <message>
        <source>The file ends inside a text: its closing quotes are missing.</source>
        <translation>文件在一段文字中间就结束了：少了结束的引号</translation>
    </message>
    <message>
        <source>\u must be followed by 4 and \U by 8 hexadecimal digits, the number of a character.</source>
        <translation>\u 后面要跟 4 位、\U 后面要跟 8 位十六进制数字，也就是字符的编号</translation>
    </message>
    <message>
        <source>The space %1 cannot stand here: use an ordinary space or a tab.</source>
        <translation>这里不能用 %1 这种空格：请改用普通空格或 Tab</translation>
    </message>
    <message>
        <source>An = sign is missing after the key.</source>
        <translation>键名后面少了等号 =</translation>
    </message>
    <message>
        <source>A value is missing after the = sign.</source>
        <translation>等号 = 后面少了值</translation>
    </message>
    <message>
        <source>“%1” cannot stand here: after a value or a [section] only a comment starting with # may follow on the same line.</source>
        <translation>这里不能有“%1”：同一行在值或 [分区] 后面只能写以 # 开头的注释</translation>
    </message>
    <message>
        <source>An entry is missing before this comma.</source>
        <translation>这个逗号前面少了一项</translation>
    </message>
    <message>
        <source>No comma may come just before the closing }.</source>
        <translation>结束的 } 前面不能紧跟逗号</translation>
    </message>
    <message>
        <source>A comma or ] is missing here: the entries of a list in [ ] are separated by commas.</source>
        <translation>这里少了逗号或 ]：[ ] 列表里的各项要用逗号隔开</translation>
    </message>
    <message>
        <source>A comma or } is missing here: the entries in { } are separated by commas.</source>
        <translation>这里少了逗号或 }：{ } 里的各项要用逗号隔开</translation>
    </message>
    <message>
        <source>This section name is not closed with ].</source>
        <translation>这个分区名后面少了 ]</translation>
    </message>
    <message>
        <source>Write [[ and ]] without spaces between the brackets.</source>
        <translation>[[ 和 ]] 的两个括号之间不能有空格</translation>
    </message>
    <message>
        <source>The file ends too early: a closing bracket or quote is missing.</source>
        <translation>文件提前结束了：少了结束的括号或引号</translation>
    </message>
    <message>
        <source>This is not valid TOML here.</source>
        <translation>这里不符合 TOML 的写法</translation>
    </message>
    <message>
        <source>A list in [ ] ends with ], not }.</source>
        <translation>[ ] 列表要用 ] 结束，不是 }</translation>
    </message>
    <message>
        <source>The line separator %1 cannot stand here: end lines with an ordinary line break.</source>
        <translation>这里不能有行分隔符 %1：请用普通的换行</translation>
    </message>
</context>
<context>
    <name>vornaxel::WindowAccessibility</name>
    <message>
        <source>Rant</source>
        <translation>咆哮内容</translation>
    </message>
    <message>
        <source>Header banner</source>
        <translation>页头横幅</translation>
    </message>
    <message>
        <source>Banner below the rant</source>
        <translation>咆哮内容下方的横幅</translation>
    </message>
    <message>
        <source>Rant style</source>
        <translation>咆哮体风格</translation>
    </message>
</context>
</TS>
