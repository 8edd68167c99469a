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
    <name>vornaxel::ErrorGuard</name>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
</context>
<context>
    <name>vornaxel::RantWindow</name>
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
    <message>
        <source>Cannot note the chosen style in %1</source>
        <translation>无法在 %1 中记下所选的风格</translation>
    </message>
    <message>
        <source>The file of the style “%1” is gone; %2 is used instead</source>
        <translation>风格“%1”的文件已不在，改用%2</translation>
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
