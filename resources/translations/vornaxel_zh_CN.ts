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
