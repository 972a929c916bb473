<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Failure</name>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Couldn’t save into %1: %2</source>
        <translation>Não foi possível salvar em %1: %2</translation>
    </message>
    <message>
        <source>Couldn’t save into %1: every name from %2 to %3 is taken</source>
        <translation>Não foi possível salvar em %1: todos os nomes de %2 a %3 já estão em uso</translation>
    </message>
    <message>
        <source>Couldn’t save into %1: It’s a link, and links are never followed</source>
        <translation>Não foi possível salvar em %1: é um link, e links nunca são seguidos</translation>
    </message>
</context>
<context>
    <name>FitError</name>
    <message>
        <source>This file isn’t a supported image, or it could not be read. Try a JPEG, PNG, HEIC, TIFF or BMP.</source>
        <translation>Este arquivo não é uma imagem compatível ou não pôde ser lido. Tente JPEG, PNG, HEIC, TIFF ou BMP.</translation>
    </message>
    <message>
        <source>This image exceeds the safety limit of 100 megapixels or 250 MB. Resize a copy first.</source>
        <translation>Esta imagem excede o limite de segurança de 100 megapixels ou 250 MB. Reduza o tamanho de uma cópia antes.</translation>
    </message>
    <message>
        <source>Animated and multi-page images aren’t supported. Export a single frame first.</source>
        <translation>Imagens animadas e de várias páginas não são compatíveis. Exporte um único quadro antes.</translation>
    </message>
    <message>
        <source>Brimly couldn’t encode this image. The original hasn’t changed.</source>
        <translation>O Brimly não conseguiu codificar esta imagem. O original não foi alterado.</translation>
    </message>
    <message>
        <source>This image couldn’t fit the limit at a useful size. Try a larger limit.</source>
        <translation>Esta imagem não coube no limite em um tamanho útil. Tente um limite maior.</translation>
    </message>
    <message>
        <source>These exact pixels won’t fit your size limit. Raise the KB limit, choose smaller dimensions, or try JPEG. No smaller copy was substituted.</source>
        <translation>Estes pixels exatos não cabem no seu limite de tamanho. Aumente o limite em KB, escolha dimensões menores ou tente JPEG. Nenhuma cópia menor foi usada no lugar.</translation>
    </message>
    <message>
        <source>This image is too small for the requested crop. Choose smaller exact dimensions or a larger original. Brimly never enlarges images.</source>
        <translation>Esta imagem é pequena demais para o recorte pedido. Escolha dimensões exatas menores ou um original maior. O Brimly nunca amplia imagens.</translation>
    </message>
    <message>
        <source>The export didn’t pass its size, pixel or format check. No copy was marked ready.</source>
        <translation>A exportação não passou na verificação de tamanho, pixels ou formato. Nenhuma cópia foi marcada como pronta.</translation>
    </message>
    <message>
        <source>This crop needs more source pixels than Brimly’s memory limit allows. Crop a copy in an image editor first, or choose smaller exact dimensions.</source>
        <translation>Este recorte precisa de mais pixels de origem do que o limite de memória do Brimly permite. Recorte uma cópia em um editor de imagens antes ou escolha dimensões exatas menores.</translation>
    </message>
    <message>
        <source>Even the best copy that fits the limit is smaller than the minimum size.</source>
        <translation>Mesmo a melhor cópia que cabe no limite é menor que o tamanho mínimo.</translation>
    </message>
    <message>
        <source>The best copy is %1; the form asks for at least %2.</source>
        <translation>A melhor cópia tem %1; o formulário pede pelo menos %2.</translation>
    </message>
    <message>
        <source>These exact pixels won’t fit your size limit: the smallest copy is %1. Raise the KB limit or choose smaller dimensions. No smaller copy was substituted.</source>
        <translation>Estes pixels exatos não cabem no seu limite de tamanho: a menor cópia tem %1. Aumente o limite em KB ou escolha dimensões menores. Nenhuma cópia menor foi usada no lugar.</translation>
    </message>
    <message>
        <source>These exact pixels won’t fit your size limit: the smallest copy is %1. Raise the KB limit, choose smaller dimensions, or try JPEG. No smaller copy was substituted.</source>
        <translation>Estes pixels exatos não cabem no seu limite de tamanho: a menor cópia tem %1. Aumente o limite em KB, escolha dimensões menores ou tente JPEG. Nenhuma cópia menor foi usada no lugar.</translation>
    </message>
    <message>
        <source>image</source>
        <comment>a damaged file of unknown format</comment>
        <translation>de imagem</translation>
    </message>
    <message>
        <source>This %1 is damaged or incomplete: its lower part is missing. Copy or download it again.</source>
        <translation>Este arquivo %1 está danificado ou incompleto: falta a parte de baixo. Copie ou baixe o arquivo de novo.</translation>
    </message>
    <message>
        <source>This %1 is damaged or incomplete: its end is missing. Copy or download it again.</source>
        <translation>Este arquivo %1 está danificado ou incompleto: falta o final. Copie ou baixe o arquivo de novo.</translation>
    </message>
    <message>
        <source>This %1 is damaged or incomplete. Copy or download it again.</source>
        <translation>Este arquivo %1 está danificado ou incompleto. Copie ou baixe o arquivo de novo.</translation>
    </message>
    <message>
        <source>Choose %1–%2 KB, a maximum edge of %3–%4 px, or exact dimensions of %5–%6 px per side.</source>
        <translation>Escolha %1–%2 KB, um lado máximo de %3–%4 px ou dimensões exatas de %5–%6 px por lado.</translation>
    </message>
</context>
<context>
    <name>Format</name>
    <message>
        <source>JPEG · white background</source>
        <translation>JPEG · fundo branco</translation>
    </message>
    <message>
        <source>PNG · preserve transparency</source>
        <translation>PNG · preservar transparência</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Auto format</source>
        <translation>Formato automático</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>RecipeFile</name>
    <message>
        <source>The recipe file is larger than %1.</source>
        <translation>O arquivo de modelo tem mais de %1.</translation>
    </message>
    <message>
        <source>The recipe file isn’t valid JSON in UTF-8.</source>
        <translation>O arquivo de modelo não é um JSON válido em UTF-8.</translation>
    </message>
    <message>
        <source>This isn’t a Brimly recipe: it has no “%1” version number.</source>
        <translation>Isto não é um modelo do Brimly: não tem o número de versão “%1”.</translation>
    </message>
    <message>
        <source>This recipe file is of version %1, newer than this Brimly reads (%2). Update Brimly to open it.</source>
        <translation>Este arquivo de modelo é da versão %1, mais nova do que este Brimly lê (%2). Atualize o Brimly para abri-lo.</translation>
    </message>
    <message>
        <source>“%1” must be %2.</source>
        <translation>“%1” deve ser %2.</translation>
    </message>
    <message>
        <source>The recipe file has an unknown field “%1”.</source>
        <translation>O arquivo de modelo tem um campo desconhecido “%1”.</translation>
    </message>
    <message>
        <source>The recipe file has no “%1”.</source>
        <translation>O arquivo de modelo não tem “%1”.</translation>
    </message>
    <message>
        <source>“%1” must be text such as %2.</source>
        <translation>“%1” deve ser um texto, como %2.</translation>
    </message>
    <message>
        <source>“%1” must be a whole number such as %2.</source>
        <translation>“%1” deve ser um número inteiro, como %2.</translation>
    </message>
    <message>
        <source>“%1” must be a size from %2 to %3, such as %4.</source>
        <translation>“%1” deve ser um tamanho de %2 a %3, como %4.</translation>
    </message>
    <message>
        <source>“%1” must be a size such as %2.</source>
        <translation>“%1” deve ser um tamanho, como %2.</translation>
    </message>
    <message>
        <source>“%1” must be below the limit of %2.</source>
        <translation>“%1” deve ficar abaixo do limite de %2.</translation>
    </message>
    <message>
        <source>“%1” must be %2–%3.</source>
        <translation>“%1” deve estar entre %2 e %3.</translation>
    </message>
    <message>
        <source>“%1” must be %2, %3 or %4.</source>
        <translation>“%1” deve ser %2, %3 ou %4.</translation>
    </message>
    <message>
        <source>“%1” must be %2 or %3.</source>
        <translation>“%1” deve ser %2 ou %3.</translation>
    </message>
    <message>
        <source>A recipe has either “%1” or “%2”, not both.</source>
        <translation>Um modelo tem “%1” ou “%2”, não ambos.</translation>
    </message>
    <message>
        <source>“%1” must be %2 or %3–%4 px, such as %5.</source>
        <translation>“%1” deve ser %2 ou %3–%4 px, como %5.</translation>
    </message>
    <message>
        <source>“%1” must be W × H in px, mm, cm or in, such as %2 or %3.</source>
        <translation>“%1” deve ser L × A em px, mm, cm ou in, como %2 ou %3.</translation>
    </message>
    <message>
        <source>“%1” must have %2–%3 px per side.</source>
        <translation>“%1” deve ter %2–%3 px por lado.</translation>
    </message>
    <message>
        <source>“%1” in %2 needs a “%3” to make it pixels.</source>
        <translation>“%1” em %2 precisa de “%3” para ser convertido em pixels.</translation>
    </message>
    <message>
        <source>“%1” makes %2 × %3 px at %4 DPI; each side must be %5–%6 px.</source>
        <translation>“%1” resulta em %2 × %3 px a %4 DPI; cada lado deve ter %5–%6 px.</translation>
    </message>
    <message>
        <source>The recipe file’s requirements can’t be met.</source>
        <translation>Os requisitos do arquivo de modelo não podem ser atendidos.</translation>
    </message>
    <message>
        <source>The recipe file couldn’t be opened: %1.</source>
        <translation>Não foi possível abrir o arquivo de modelo: %1.</translation>
    </message>
    <message>
        <source>The recipe file isn’t a regular file.</source>
        <translation>O arquivo de modelo não é um arquivo comum.</translation>
    </message>
    <message>
        <source>The recipe file couldn’t be read: %1.</source>
        <translation>Não foi possível ler o arquivo de modelo: %1.</translation>
    </message>
    <message>
        <source>The recipe file couldn’t be written: %1.</source>
        <translation>Não foi possível gravar o arquivo de modelo: %1.</translation>
    </message>
    <message>
        <source>A file of that name already exists; nothing was overwritten.</source>
        <translation>Já existe um arquivo com esse nome; nada foi substituído.</translation>
    </message>
</context>
<context>
    <name>RecipeName</name>
    <message>
        <source>The recipe’s “%1” must have 1–%2 characters.</source>
        <translation>O campo “%1” do modelo deve ter de 1 a %2 caracteres.</translation>
    </message>
    <message>
        <source>The name must have 1–%1 characters.</source>
        <translation>O nome deve ter de 1 a %1 caracteres.</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must have 1–%1 characters (use --name NAME)</source>
        <translation>o nome do modelo deve ter de 1 a %1 caracteres (use --name NAME)</translation>
    </message>
    <message>
        <source>The recipe’s “%1” must take at most %2 bytes of UTF-8.</source>
        <translation>O campo “%1” do modelo deve ocupar no máximo %2 bytes em UTF-8.</translation>
    </message>
    <message>
        <source>The name must take at most %1 bytes of UTF-8.</source>
        <translation>O nome deve ocupar no máximo %1 bytes em UTF-8.</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must take at most %1 bytes of UTF-8 (use --name NAME)</source>
        <translation>o nome do modelo deve ocupar no máximo %1 bytes em UTF-8 (use --name NAME)</translation>
    </message>
    <message>
        <source>The recipe’s “%1” must be UTF-8 text.</source>
        <translation>O campo “%1” do modelo deve ser texto em UTF-8.</translation>
    </message>
    <message>
        <source>The name must be UTF-8 text.</source>
        <translation>O nome deve ser texto em UTF-8.</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must be UTF-8 text (use --name NAME)</source>
        <translation>o nome do modelo deve ser texto em UTF-8 (use --name NAME)</translation>
    </message>
    <message>
        <source>The recipe’s “%1” must be one line without control characters.</source>
        <translation>O campo “%1” do modelo deve ser uma única linha sem caracteres de controle.</translation>
    </message>
    <message>
        <source>The name must be one line without control characters.</source>
        <translation>O nome deve ser uma única linha sem caracteres de controle.</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must be one line without control characters (use --name NAME)</source>
        <translation>o nome do modelo deve ser uma única linha sem caracteres de controle (use --name NAME)</translation>
    </message>
    <message>
        <source>The recipe’s “%1” must not hold characters that change the text’s direction.</source>
        <translation>O campo “%1” do modelo não deve conter caracteres que mudem a direção do texto.</translation>
    </message>
    <message>
        <source>The name must not hold characters that change the text’s direction.</source>
        <translation>O nome não deve conter caracteres que mudem a direção do texto.</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must not hold characters that change the text’s direction (use --name NAME)</source>
        <translation>o nome do modelo não deve conter caracteres que mudem a direção do texto (use --name NAME)</translation>
    </message>
    <message>
        <source>The recipe’s “%1” must have no more than %2 accents or other marks on one character.</source>
        <translation>O campo “%1” do modelo deve ter no máximo %2 acentos ou outras marcas em um mesmo caractere.</translation>
    </message>
    <message>
        <source>The name must have no more than %1 accents or other marks on one character.</source>
        <translation>O nome deve ter no máximo %1 acentos ou outras marcas em um mesmo caractere.</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must have no more than %1 accents or other marks on one character (use --name NAME)</source>
        <translation>o nome do modelo deve ter no máximo %1 acentos ou outras marcas em um mesmo caractere (use --name NAME)</translation>
    </message>
    <message>
        <source>The recipe’s “%1” must differ from the example “%2”.</source>
        <translation>O campo “%1” do modelo deve ser diferente do exemplo “%2”.</translation>
    </message>
    <message>
        <source>The name must differ from the example “%1”.</source>
        <translation>O nome deve ser diferente do exemplo “%1”.</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must differ from the example “%1” (use --name NAME)</source>
        <translation>o nome do modelo deve ser diferente do exemplo “%1” (use --name NAME)</translation>
    </message>
    <message>
        <source>The recipe’s “%1” must differ from the examples’ names.</source>
        <translation>O campo “%1” do modelo deve ser diferente dos nomes dos exemplos.</translation>
    </message>
    <message>
        <source>The name must differ from the examples’ names.</source>
        <translation>O nome deve ser diferente dos nomes dos exemplos.</translation>
    </message>
    <message>
        <source>the recipe&apos;s name must differ from the examples’ names (use --name NAME)</source>
        <translation>o nome do modelo deve ser diferente dos nomes dos exemplos (use --name NAME)</translation>
    </message>
</context>
<context>
    <name>Requirement</name>
    <message>
        <source>%1 × %2 px</source>
        <translation>%1 × %2 px</translation>
    </message>
    <message>
        <source>Up to %1 px</source>
        <translation>Até %1 px</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 · %2 DPI</source>
        <translation>%1 · %2 DPI</translation>
    </message>
</context>
<context>
    <name>Size</name>
    <message>
        <source>≤ %1</source>
        <translation>≤ %1</translation>
    </message>
    <message>
        <source>%1–%2</source>
        <comment>sizes in one unit: the first without it</comment>
        <translation>%1–%2</translation>
    </message>
    <message>
        <source>%1–%2</source>
        <translation>%1–%2</translation>
    </message>
    <message>
        <source>Zero KB</source>
        <translation>0 KB</translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 TB</translation>
    </message>
    <message>
        <source>%1 PB</source>
        <translation>%1 PB</translation>
    </message>
    <message>
        <source>%1 EB</source>
        <translation>%1 EB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <comment>a count of bytes with its thousands grouped</comment>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
</context>
<context>
    <name>Verified</name>
    <message>
        <source>Verified · Original kept · %1 × %2 · %3 · %4</source>
        <translation>Verificada · Original mantido · %1 × %2 · %3 · %4</translation>
    </message>
    <message>
        <source>Verified · %1 × %2 · %3 · %4</source>
        <translation>Verificada · %1 × %2 · %3 · %4</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a copy&apos;s size, then the rule it meets</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Would save · Original kept · %1 × %2 · %3 · %4</source>
        <translation>Seria salva · Original mantido · %1 × %2 · %3 · %4</translation>
    </message>
    <message>
        <source>Would save · %1 × %2 · %3 · %4</source>
        <translation>Seria salva · %1 × %2 · %3 · %4</translation>
    </message>
    <message>
        <source>%1 · quality %2</source>
        <translation>%1 · qualidade %2</translation>
    </message>
    <message>
        <source>%1 · %2 DPI</source>
        <translation>%1 · %2 DPI</translation>
    </message>
</context>
<context>
    <name>brimly-fit</name>
    <message>
        <source>couldn’t write the report to standard output: %1</source>
        <translation>não foi possível escrever o relatório na saída padrão: %1</translation>
    </message>
    <message>
        <source> · stopping…</source>
        <translation> · parando…</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 · left out of folders: %2</source>
        <translation>%1 · deixados de fora das pastas: %2</translation>
    </message>
    <message>
        <source>--output %1: can’t save into this folder: %2</source>
        <translation>--output %1: não é possível salvar nesta pasta: %2</translation>
    </message>
    <message>
        <source>not a size; use e.g. 500, 500KB or 1.5MB</source>
        <translation>não é um tamanho; use, por exemplo, 500, 500KB ou 1.5MB</translation>
    </message>
    <message>
        <source>not a number of pixels; use e.g. 2560</source>
        <translation>não é um número de pixels; use, por exemplo, 2560</translation>
    </message>
    <message>
        <source>not a size above 0; use e.g. 20, 20KB or 0.5MB</source>
        <translation>não é um tamanho acima de 0; use, por exemplo, 20, 20KB ou 0.5MB</translation>
    </message>
    <message>
        <source>not a position; use X,Y with each 0–1, e.g. 0.5,0.3</source>
        <translation>não é uma posição; use X,Y com cada um entre 0 e 1, por exemplo, 0.5,0.3</translation>
    </message>
    <message>
        <source>use auto, jpeg or png</source>
        <translation>use auto, jpeg ou png</translation>
    </message>
    <message>
        <source>the output folder must not be empty</source>
        <translation>a pasta de saída não pode ficar vazia</translation>
    </message>
    <message>
        <source>--files-from needs a file, or - for standard input</source>
        <translation>--files-from precisa de um arquivo, ou - para a entrada padrão</translation>
    </message>
    <message>
        <source>the recipe file must not be empty</source>
        <translation>o arquivo de modelo não pode ficar vazio</translation>
    </message>
    <message>
        <source>--max-edge and --exact cannot be used together</source>
        <translation>--max-edge e --exact não podem ser usados juntos</translation>
    </message>
    <message>
        <source>--save-recipe writes a recipe file and takes no images or -o</source>
        <translation>--save-recipe escreve um arquivo de modelo e não aceita imagens nem -o</translation>
    </message>
    <message>
        <source>a recipe keeps no --crop</source>
        <translation>um modelo não guarda --crop</translation>
    </message>
    <message>
        <source>--name applies only with --save-recipe</source>
        <translation>--name só vale com --save-recipe</translation>
    </message>
    <message>
        <source>-0 applies only with --files-from</source>
        <translation>-0 só vale com --files-from</translation>
    </message>
    <message>
        <source>no images given</source>
        <translation>nenhuma imagem informada</translation>
    </message>
    <message>
        <source>an output folder is required (-o DIR)</source>
        <translation>é preciso uma pasta de saída (-o DIR)</translation>
    </message>
    <message>
        <source>a size in mm, cm or in needs --dpi to make it pixels</source>
        <translation>um tamanho em mm, cm ou in precisa de --dpi para virar pixels</translation>
    </message>
    <message>
        <source>--crop applies only with --exact</source>
        <translation>--crop só vale com --exact</translation>
    </message>
    <message>
        <source>X and Y must each be 0–1 (0,0 is top left, 1,1 bottom right)</source>
        <translation>X e Y devem estar entre 0 e 1 (0,0 é o canto superior esquerdo, 1,1 o inferior direito)</translation>
    </message>
    <message>
        <source>Usage: brimly-fit [options] -o DIR FILE...
Makes an upload-ready copy of each image that meets one set of requirements,
checked by re-reading the finished file. Originals are never changed and
nothing is overwritten.

Requirements:
      --limit SIZE    largest file size, 10 KB to 25 MB: 500, 500KB, 1.5mb,
                      &quot;2 MB&quot;; 1 KB = 1,000 bytes; default 1000 KB
      --max-edge PX   longest side at most PX pixels, 64–8192, or 0 to keep
                      the original size (at most 8192); default 2560
      --min SIZE      smallest file size, below --limit: a JPEG that fits
                      easily is saved at a higher quality to reach it
      --exact WxH     exactly W × H pixels, each 64–4096 (1080x1350), scaled to
                      cover the frame and cut; or mm, cm or in with --dpi
                      (35x45mm is 413 × 531 at 300 DPI)
      --crop X,Y      where the exact frame sits, each 0–1 (0,0 top left);
                      default 0.5,0.5
      --format FMT    auto (PNG for transparency, else JPEG), jpeg (on white)
                      or png; default auto
      --dpi N         the copies state N pixels per inch, 72–1200
      --reencode      encode every copy afresh; without it a JPEG that already
                      fits as it stands is kept, its metadata removed
</source>
        <translation>Uso: brimly-fit [opções] -o DIR ARQUIVO...
Faz de cada imagem uma cópia pronta para envio que atende a um mesmo conjunto
de requisitos, verificada relendo o arquivo pronto. Os originais nunca são
alterados e nada é sobrescrito.

Requisitos:
      --limit TAMANHO tamanho máximo do arquivo, de 10 KB a 25 MB: 500, 500KB,
                      1.5mb, &quot;2 MB&quot;; 1 KB = 1000 bytes; padrão 1000 KB
      --max-edge PX   lado maior com no máximo PX pixels, 64–8192, ou 0 para
                      manter o tamanho original (no máximo 8192); padrão 2560
      --min TAMANHO   tamanho mínimo do arquivo, abaixo de --limit: um JPEG que
                      cabe com folga é salvo com qualidade maior para chegar
                      a ele
      --exact WxH     exatamente W × H pixels (largura × altura), cada um
                      64–4096 (1080x1350), redimensionada para cobrir o quadro
                      e cortada; ou mm, cm ou in com --dpi (35x45mm dá
                      413 × 531 a 300 DPI)
      --crop X,Y      onde fica o quadro exato, cada um 0–1 (0,0 canto superior
                      esquerdo); padrão 0.5,0.5
      --format FMT    auto (PNG para transparência, senão JPEG), jpeg (sobre
                      branco) ou png; padrão auto
      --dpi N         as cópias declaram N pixels por polegada, 72–1200
      --reencode      codifica cada cópia do zero; sem esta opção, um JPEG que
                      já cabe como está é mantido, sem os metadados
</translation>
    </message>
    <message>
        <source>Input and output:
  -o, --output DIR    existing folder for the copies: photo-brimly.jpg, then
                      photo-brimly-2.jpg…; nothing is ever overwritten
      --keep-tree     copies of a folder&apos;s images go into the same subfolders
                      of DIR; links are never followed
      --files-from F  also fit the names listed in F, one a line (- for
                      standard input)
  -0, --null          the names in the list end with NUL (find -print0)
  -n, --dry-run       print every line as it would be; write nothing
  -j, --jobs N        fit N images at once, 1–64; default: as many as this
                      computer’s cores and memory allow (-j 1: one at a time)
      --save-recipe F write the requirements given as a recipe file
                      (.brimly-recipe) instead of fitting images; an existing
                      file is never replaced
      --name NAME     the name of that recipe, 1–40 characters; default the
                      file&apos;s name without its extension
      --json          one JSON object per image instead of a line of text
  -q, --quiet         no progress line and no closing summary
      --no-progress   no progress line on standard error
      --list-recipes  print the names of the recipes, one a line
  -h, --help          show this help
      --version       show the version
</source>
        <translation>Entrada e saída:
  -o, --output DIR    pasta existente para as cópias: foto-brimly.jpg, depois
                      foto-brimly-2.jpg…; nada é sobrescrito, nunca
      --keep-tree     as cópias das imagens de uma pasta vão para as mesmas
                      subpastas de DIR; links nunca são seguidos
      --files-from F  ajusta também os nomes listados em F, um por linha (-
                      para a entrada padrão)
  -0, --null          os nomes da lista terminam com NUL (find -print0)
  -n, --dry-run       mostra cada linha como seria; não escreve nada
  -j, --jobs N        ajusta N imagens ao mesmo tempo, 1–64; padrão: quantas os
                      núcleos e a memória deste computador permitirem (-j 1:
                      uma de cada vez)
      --save-recipe F escreve os requisitos informados como arquivo de modelo
                      (.brimly-recipe) em vez de ajustar imagens; um arquivo
                      existente nunca é substituído
      --name NOME     o nome desse modelo, de 1 a 40 caracteres; padrão: o nome
                      do arquivo sem a extensão
      --json          um objeto JSON por imagem em vez de uma linha de texto
  -q, --quiet         sem linha de progresso e sem resumo final
      --no-progress   sem linha de progresso na saída de erro padrão
      --list-recipes  mostra os nomes dos modelos, um por linha
  -h, --help          mostra esta ajuda
      --version       mostra a versão
</translation>
    </message>
    <message>
        <source>Recipes:</source>
        <translation>Modelos:</translation>
    </message>
    <message>
        <source>A FILE may be a folder: its images, subfolders included, are fitted where it
stands; hidden files, links and the output folder are left out. Each image
gives one line on standard output, in the order given; a summary follows on
standard error, and a progress line while fitting when that is a terminal.
Ctrl-C stops cleanly: unfinished images are reported as cancelled and leave
no file behind.

Exit status: 0 when every copy was saved, 1 when any image or folder failed
or the report could not be written, 2 for invalid options or requirements or
an unreadable --files-from list, 130 (143 for SIGTERM) when the run was
interrupted.
</source>
        <translation>Um ARQUIVO pode ser uma pasta: suas imagens, subpastas incluídas, são
ajustadas onde estão; arquivos ocultos, links e a pasta de saída ficam de fora.
Cada imagem dá uma linha na saída padrão, na ordem informada; em seguida vem
um resumo na saída de erro padrão, e uma linha de progresso durante o ajuste
quando ela é um terminal.
Ctrl-C interrompe de forma limpa: as imagens não terminadas são informadas como
canceladas e não deixam nenhum arquivo.

Status de saída: 0 quando todas as cópias foram salvas, 1 quando alguma imagem
ou pasta falhou ou o relatório não pôde ser escrito, 2 para opções ou
requisitos inválidos ou uma lista de --files-from ilegível, 130 (143 para
SIGTERM) quando a execução foi interrompida.
</translation>
    </message>
    <message>
        <source>Try &apos;brimly-fit --help&apos; for more information.</source>
        <translation>Experimente “brimly-fit --help” para mais informações.</translation>
    </message>
    <message>
        <source>Couldn’t read this file: %1</source>
        <translation>Não foi possível ler este arquivo: %1</translation>
    </message>
    <message>
        <source>This isn’t a regular file, so it can’t be read as an image.</source>
        <translation>Este não é um arquivo comum, então não pode ser lido como imagem.</translation>
    </message>
    <message numerus="yes">
        <source>%n would be saved</source>
        <translation>
            <numerusform>%n seria salva</numerusform>
            <numerusform>%n seriam salvas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n saved</source>
        <translation>
            <numerusform>%n salva</numerusform>
            <numerusform>%n salvas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n com falha</numerusform>
            <numerusform>%n com falha</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unreadable</source>
        <translation>
            <numerusform>%n ilegível</numerusform>
            <numerusform>%n ilegíveis</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cancelled</source>
        <translation>
            <numerusform>%n cancelada</numerusform>
            <numerusform>%n canceladas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n ignorada</numerusform>
            <numerusform>%n ignoradas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hidden</source>
        <translation>
            <numerusform>%n oculto</numerusform>
            <numerusform>%n ocultos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n link(s)</source>
        <translation>
            <numerusform>%n link</numerusform>
            <numerusform>%n links</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unsupported</source>
        <translation>
            <numerusform>%n não compatível</numerusform>
            <numerusform>%n não compatíveis</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n in the output folder</source>
        <translation>
            <numerusform>%n na pasta de saída</numerusform>
            <numerusform>%n na pasta de saída</numerusform>
        </translation>
    </message>
    <message>
        <source>recipe file &apos;%1&apos;: %2</source>
        <translation>arquivo de modelo “%1”: %2</translation>
    </message>
    <message>
        <source>--recipe %1: no recipe of that name</source>
        <translation>--recipe %1: nenhum modelo com esse nome</translation>
    </message>
    <message>
        <source>--recipe %1: no recipe of that name; there are %2</source>
        <translation>--recipe %1: nenhum modelo com esse nome; os existentes são %2</translation>
    </message>
    <message>
        <source>Already fitted with %1</source>
        <translation>Já ajustado com %1</translation>
    </message>
    <message>
        <source>Couldn’t read this folder: %1</source>
        <translation>Não foi possível ler esta pasta: %1</translation>
    </message>
    <message>
        <source>Couldn’t read this entry: %1</source>
        <translation>Não foi possível ler este item: %1</translation>
    </message>
    <message>
        <source>No supported images in this folder or its subfolders (%1; hidden files and links are left out).</source>
        <translation>Nenhuma imagem compatível nesta pasta ou em suas subpastas (%1; arquivos ocultos e links são ignorados).</translation>
    </message>
    <message>
        <source>Standard input isn’t read as an image: give a list of names with --files-from -, or name a file called - as ./-</source>
        <translation>A entrada padrão não é lida como imagem: passe uma lista de nomes com --files-from -, ou indique um arquivo chamado - como ./-</translation>
    </message>
    <message>
        <source>Already fitted as %1</source>
        <translation>Já ajustado como %1</translation>
    </message>
    <message>
        <source>This is the output folder; its copies are never fitted again.</source>
        <translation>Esta é a pasta de saída; suas cópias nunca são ajustadas de novo.</translation>
    </message>
    <message>
        <source>the requirements of an example, a saved recipe or a recipe file; options given as well win</source>
        <translation>os requisitos de um exemplo, de um modelo salvo ou de um arquivo de modelo; opções informadas também têm prioridade</translation>
    </message>
    <message>
        <source>the resolution must be %1–%2 pixels per inch</source>
        <translation>a resolução deve ser de %1 a %2 pixels por polegada</translation>
    </message>
    <message>
        <source>not a size; use WxH in pixels (1080x1350) or in mm, cm or in with --dpi (35x45mm)</source>
        <translation>não é um tamanho; use LxA em pixels (1080x1350) ou em mm, cm ou in com --dpi (35x45mm)</translation>
    </message>
    <message>
        <source>use %1–%2</source>
        <translation>use de %1 a %2</translation>
    </message>
    <message>
        <source>a name holds a NUL byte (a list of NUL-separated names needs -0)</source>
        <translation>um nome contém um byte NUL (uma lista de nomes separados por NUL precisa de -0)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>a opção “%1” não aceita valor</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opção desconhecida “%1”</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>a opção “%1” precisa de um valor</translation>
    </message>
    <message>
        <source>the size limit must be %1 to %2</source>
        <translation>o limite de tamanho deve ser de %1 a %2</translation>
    </message>
    <message>
        <source>the longest side must be %1–%2 pixels, or 0 to keep the original size</source>
        <translation>o lado maior deve ter de %1 a %2 pixels, ou 0 para manter o tamanho original</translation>
    </message>
    <message>
        <source>at %1 DPI that is %2 × %3 pixels; each side must be %4–%5 pixels</source>
        <translation>a %1 DPI isso dá %2 × %3 pixels; cada lado deve ter de %4 a %5 pixels</translation>
    </message>
    <message>
        <source>each side must be %1–%2 pixels (for a size in millimetres add the unit and --dpi, e.g. %3mm --dpi 300)</source>
        <translation>cada lado deve ter de %1 a %2 pixels (para um tamanho em milímetros, adicione a unidade e --dpi, por exemplo %3mm --dpi 300)</translation>
    </message>
    <message>
        <source>each side must be %1–%2 pixels</source>
        <translation>cada lado deve ter de %1 a %2 pixels</translation>
    </message>
    <message>
        <source>the recipe&apos;s minimum of %1 is not below the size limit of %2</source>
        <translation>o tamanho mínimo do modelo, %1, não está abaixo do limite de tamanho de %2</translation>
    </message>
    <message>
        <source>must be below the size limit of %1</source>
        <translation>deve ficar abaixo do limite de tamanho de %1</translation>
    </message>
    <message>
        <source>output folder &apos;%1&apos; does not exist</source>
        <translation>a pasta de saída “%1” não existe</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a folder</source>
        <translation>“%1” não é uma pasta</translation>
    </message>
</context>
<context>
    <name>brimly::AboutBox</name>
    <message>
        <source>About Brimly</source>
        <translation>Sobre o Brimly</translation>
    </message>
    <message>
        <source>Brimly %1</source>
        <translation>Brimly %1</translation>
    </message>
    <message>
        <source>Upload-ready copies of your photos, made on your computer. Originals are only ever read.</source>
        <translation>Cópias das suas fotos prontas para envio, feitas no seu computador. Os originais são apenas lidos.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>brimly::AppModel</name>
    <message>
        <source>Couldn’t create a working folder: %1</source>
        <translation>Não foi possível criar uma pasta de trabalho: %1</translation>
    </message>
    <message>
        <source>Paused. Choose Make it fit to continue.</source>
        <translation>Pausado. Escolha “Ajustar” para continuar.</translation>
    </message>
    <message>
        <source>Paused. Finished copies are safe. Choose Fit remaining to continue.</source>
        <translation>Pausado. As cópias prontas estão seguras. Escolha “Ajustar restantes” para continuar.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln couldn’t fit; see each image for details.</source>
        <translation>
            <numerusform>%Ln não coube no limite; veja os detalhes em cada imagem.</numerusform>
            <numerusform>%Ln não couberam no limite; veja os detalhes em cada imagem.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln couldn’t be read; see each image for details.</source>
        <translation>
            <numerusform>%Ln não pôde ser lida; veja os detalhes em cada imagem.</numerusform>
            <numerusform>%Ln não puderam ser lidas; veja os detalhes em cada imagem.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 couldn’t fit and %2 couldn’t be read; see each image for details.</source>
        <translation>Não couberam no limite: %1; não puderam ser lidas: %2. Veja os detalhes em cada imagem.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln ready to save.</source>
        <translation>
            <numerusform>%Ln pronta para salvar.</numerusform>
            <numerusform>%Ln prontas para salvar.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save fitted copies</source>
        <translation>Salvar cópias ajustadas</translation>
    </message>
    <message>
        <source>Save here</source>
        <translation>Salvar aqui</translation>
    </message>
    <message>
        <source>Not saved · %1</source>
        <translation>Não salva · %1</translation>
    </message>
    <message>
        <source>A fit run or a save is in progress.</source>
        <translation>Há um ajuste ou um salvamento em andamento.</translation>
    </message>
    <message>
        <source>Brimly couldn’t open a file manager. Your copies are in %1.</source>
        <translation>O Brimly não conseguiu abrir um gerenciador de arquivos. Suas cópias estão em %1.</translation>
    </message>
    <message numerus="yes">
        <source>Cleared %Ln image.</source>
        <translation>
            <numerusform>%Ln imagem removida.</numerusform>
            <numerusform>%Ln imagem removida.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleared %Ln images.</source>
        <translation>
            <numerusform>%Ln imagens removidas.</numerusform>
            <numerusform>%Ln imagens removidas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Removed %1.</source>
        <translation>Removido: %1.</translation>
    </message>
    <message>
        <source>Crop updated for this image. Fit it again to check the export.</source>
        <translation>Recorte atualizado para esta imagem. Ajuste-a de novo para verificar a exportação.</translation>
    </message>
    <message>
        <source>Choose images or folders</source>
        <translation>Escolher imagens ou pastas</translation>
    </message>
    <message>
        <source>This selection exceeds the %1-image batch limit. No images were added. Choose a smaller folder.</source>
        <translation>Esta seleção excede o limite de %1 imagens por lote. Nenhuma imagem foi adicionada. Escolha uma pasta menor.</translation>
    </message>
    <message>
        <source>No new supported images found. Hidden files, links and app packages are skipped.</source>
        <translation>Nenhuma imagem compatível nova encontrada. Arquivos ocultos, links e pacotes de aplicativos são ignorados.</translation>
    </message>
    <message numerus="yes">
        <source>Added %Ln images, including subfolders.</source>
        <translation>
            <numerusform>%Ln imagem adicionada, subpastas incluídas.</numerusform>
            <numerusform>%Ln imagens adicionadas, subpastas incluídas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %Ln unsupported or unreadable entries.</source>
        <translation>
            <numerusform>%Ln item não compatível ou ilegível ignorado.</numerusform>
            <numerusform>%Ln itens não compatíveis ou ilegíveis ignorados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out %Ln image already in this batch.</source>
        <translation>
            <numerusform>%Ln imagem que já estava neste lote ficou de fora.</numerusform>
            <numerusform>%Ln imagem que já estava neste lote ficou de fora.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out %Ln images already in this batch.</source>
        <translation>
            <numerusform>%Ln imagens que já estavam neste lote ficaram de fora.</numerusform>
            <numerusform>%Ln imagens que já estavam neste lote ficaram de fora.</numerusform>
        </translation>
    </message>
    <message>
        <source>Those images are already in this batch. Use Clear to start a new one.</source>
        <translation>Essas imagens já estão neste lote. Use “Limpar” para começar um novo.</translation>
    </message>
    <message>
        <source>Add up to %1 images per batch.</source>
        <translation>Adicione até %1 imagens por lote.</translation>
    </message>
</context>
<context>
    <name>brimly::BatchFooter</name>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>Repetir falhas</translation>
    </message>
    <message>
        <source>Make it fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Stop after the current step. Finished copies are kept.</source>
        <translation>Interrompe após a etapa atual. As cópias prontas são mantidas.</translation>
    </message>
    <message>
        <source>Finding images in folders… · Clear cancels importing</source>
        <translation>Procurando imagens nas pastas… · “Limpar” cancela a importação</translation>
    </message>
    <message>
        <source>Loading previews %1/%2 · Clear cancels loading</source>
        <translation>Carregando prévias %1/%2 · “Limpar” cancela o carregamento</translation>
    </message>
    <message>
        <source>Fit remaining</source>
        <translation>Ajustar restantes</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Salvando…</translation>
    </message>
    <message>
        <source>Save again…</source>
        <translation>Salvar de novo…</translation>
    </message>
    <message numerus="yes">
        <source>Save %Ln image…</source>
        <translation>
            <numerusform>Salvar %Ln imagem…</numerusform>
            <numerusform>Salvar %Ln imagem…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Save %Ln images…</source>
        <translation>
            <numerusform>Salvar %Ln imagens…</numerusform>
            <numerusform>Salvar %Ln imagens…</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brimly::BatchWorkspace</name>
    <message>
        <source>Export checked</source>
        <translation>Exportação verificada</translation>
    </message>
    <message>
        <source>File size, pixel dimensions and output format verified</source>
        <translation>Tamanho do arquivo, dimensões em pixels e formato de saída verificados</translation>
    </message>
    <message>
        <source>Original · %1</source>
        <translation>Original · %1</translation>
    </message>
    <message>
        <source>%1 × %2 · %3</source>
        <translation>%1 × %2 · %3</translation>
    </message>
    <message numerus="yes">
        <source>%Ln IMAGE</source>
        <translation>
            <numerusform>%Ln IMAGEM</numerusform>
            <numerusform>%Ln IMAGEM</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln IMAGES</source>
        <translation>
            <numerusform>%Ln IMAGENS</numerusform>
            <numerusform>%Ln IMAGENS</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 lighter</source>
        <translation>%1 a menos</translation>
    </message>
</context>
<context>
    <name>brimly::CompareView</name>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Dividida</translation>
    </message>
    <message>
        <source>Side by side</source>
        <translation>Lado a lado</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Encaixar</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>200 %</source>
        <translation>200%</translation>
    </message>
    <message>
        <source>400 %</source>
        <translation>400%</translation>
    </message>
    <message>
        <source>Show the worst part</source>
        <translation>Mostrar a pior parte</translation>
    </message>
    <message>
        <source>Where the copy differs most from your original (W)</source>
        <translation>Onde a cópia mais difere do seu original (W)</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Diferenças</translation>
    </message>
    <message>
        <source>A map of where the copy differs from your original (M)</source>
        <translation>Um mapa de onde a cópia difere do seu original (M)</translation>
    </message>
    <message>
        <source>Original at its own size</source>
        <translation>Original no tamanho real</translation>
    </message>
    <message>
        <source>Show your original at its own pixel size instead of the copy’s</source>
        <translation>Mostra o seu original no próprio tamanho em pixels, em vez do da cópia</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Fechar (Esc)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Carregando…</translation>
    </message>
    <message>
        <source>Couldn’t show this copy: %1</source>
        <translation>Não foi possível mostrar esta cópia: %1</translation>
    </message>
    <message>
        <source>%1 · %2 of %3</source>
        <translation>%1 · %2 de %3</translation>
    </message>
    <message>
        <source>Original · %1</source>
        <translation>Original · %1</translation>
    </message>
    <message>
        <source>shown at %1</source>
        <translation>exibido em %1</translation>
    </message>
    <message>
        <source>Original kept</source>
        <translation>Original mantido</translation>
    </message>
    <message>
        <source>quality %1</source>
        <translation>qualidade %1</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Fitted</source>
        <translation>Ajustada</translation>
    </message>
    <message>
        <source>The whole picture (0)</source>
        <translation>A imagem inteira (0)</translation>
    </message>
    <message>
        <source>%1 (%2): drag, scroll or press Ctrl+arrow keys to look around</source>
        <translation>%1 (%2): arraste, role ou pressione Ctrl+setas para percorrer a imagem</translation>
    </message>
</context>
<context>
    <name>brimly::ContentView</name>
    <message>
        <source>One recipe. Every image.</source>
        <translation>Um modelo. Todas as imagens.</translation>
    </message>
    <message>
        <source>Set the upload rules. Save checked copies for the whole batch.</source>
        <translation>Defina as regras de envio. Salve cópias verificadas de todo o lote.</translation>
    </message>
    <message>
        <source>Add images</source>
        <translation>Adicionar imagens</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
</context>
<context>
    <name>brimly::CropArea</name>
    <message>
        <source>Crop selection. Use the arrow keys or the position slider below to adjust.</source>
        <translation>Área de recorte. Use as setas do teclado ou o controle de posição abaixo para ajustar.</translation>
    </message>
</context>
<context>
    <name>brimly::CropEditor</name>
    <message>
        <source>Position the crop</source>
        <translation>Posicione o recorte</translation>
    </message>
    <message>
        <source>%1 × %2 px · %3</source>
        <translation>%1 × %2 px · %3</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centralizar</translation>
    </message>
    <message>
        <source>This image already has the requested shape. The whole image is included.</source>
        <translation>Esta imagem já tem o formato pedido. A imagem inteira é incluída.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Use crop</source>
        <translation>Usar recorte</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Topo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Horizontal crop position</source>
        <translation>Posição horizontal do recorte</translation>
    </message>
    <message>
        <source>Vertical crop position</source>
        <translation>Posição vertical do recorte</translation>
    </message>
    <message>
        <source>Only this image changes. Exact pixels stay fixed; nothing is stretched or enlarged.</source>
        <translation>Só esta imagem muda. Os pixels exatos ficam fixos; nada é esticado nem ampliado.</translation>
    </message>
    <message>
        <source>Drag the frame or use the slider. Only this image changes. Exact pixels stay fixed; nothing is stretched or enlarged.</source>
        <translation>Arraste o quadro ou use o controle deslizante. Só esta imagem muda. Os pixels exatos ficam fixos; nada é esticado nem ampliado.</translation>
    </message>
</context>
<context>
    <name>brimly::EdgeButton</name>
    <message>
        <source>Maximum edge</source>
        <translation>Lado máximo</translation>
    </message>
    <message>
        <source>Max. edge %1</source>
        <translation>Lado máx. %1</translation>
    </message>
    <message>
        <source>Original, up to %1 pixels</source>
        <translation>Original, até %1 pixels</translation>
    </message>
    <message>
        <source>%1 pixels</source>
        <translation>%1 pixels</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Max. edge</source>
        <translation>Lado máx.</translation>
    </message>
</context>
<context>
    <name>brimly::EdgePicker</name>
    <message>
        <source>%1 px</source>
        <translation>%1 px</translation>
    </message>
    <message>
        <source>Maximum edge</source>
        <translation>Lado máximo</translation>
    </message>
</context>
<context>
    <name>brimly::EdgeRow</name>
    <message>
        <source>Original · up to %1 px</source>
        <translation>Original · até %1 px</translation>
    </message>
</context>
<context>
    <name>brimly::EmptyState</name>
    <message>
        <source>Drop images or a folder.</source>
        <translation>Solte imagens ou uma pasta aqui.</translation>
    </message>
    <message>
        <source>One set of upload rules for the whole batch.</source>
        <translation>Um só conjunto de regras de envio para todo o lote.</translation>
    </message>
    <message>
        <source>Choose images or folders…</source>
        <translation>Escolher imagens ou pastas…</translation>
    </message>
    <message>
        <source>Choose images or folders (%1)</source>
        <translation>Escolher imagens ou pastas (%1)</translation>
    </message>
    <message>
        <source>%1 · Subfolders included</source>
        <translation>%1 · Subpastas incluídas</translation>
    </message>
    <message>
        <source>Fits your limit</source>
        <translation>Cabe no seu limite</translation>
    </message>
    <message>
        <source>Pick a size. Skip the guesswork.</source>
        <translation>Escolha um tamanho. Sem tentativa e erro.</translation>
    </message>
    <message>
        <source>Save a recipe</source>
        <translation>Salve um modelo</translation>
    </message>
    <message>
        <source>Your requirements, ready next time.</source>
        <translation>Seus requisitos, prontos para a próxima vez.</translation>
    </message>
    <message>
        <source>Less baggage</source>
        <translation>Menos bagagem</translation>
    </message>
    <message>
        <source>EXIF and GPS left behind.</source>
        <translation>EXIF e GPS ficam para trás.</translation>
    </message>
</context>
<context>
    <name>brimly::ExportRun</name>
    <message numerus="yes">
        <source>%1 and %Ln more: %2</source>
        <translation>
            <numerusform>%1 e mais %Ln: %2</numerusform>
            <numerusform>%1 e mais %Ln: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more couldn’t be saved; see each image for details.</source>
        <translation>
            <numerusform>Mais %Ln não pôde ser salva; veja os detalhes em cada imagem.</numerusform>
            <numerusform>Mais %Ln não puderam ser salvas; veja os detalhes em cada imagem.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %Ln fitted copy. Your originals are untouched.</source>
        <translation>
            <numerusform>%Ln cópia ajustada salva. Seus originais estão intactos.</numerusform>
            <numerusform>%Ln cópia ajustada salva. Seus originais estão intactos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %Ln fitted copies. Your originals are untouched.</source>
        <translation>
            <numerusform>%Ln cópias ajustadas salvas. Seus originais estão intactos.</numerusform>
            <numerusform>%Ln cópias ajustadas salvas. Seus originais estão intactos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved %1 of %2. %3</source>
        <translation>Salvas: %1 de %2. %3</translation>
    </message>
</context>
<context>
    <name>brimly::Handover</name>
    <message>
        <source>Copied the fitted copy.</source>
        <translation>Cópia ajustada copiada.</translation>
    </message>
    <message numerus="yes">
        <source>Copied %Ln fitted copies.</source>
        <translation>
            <numerusform>%Ln cópia ajustada copiada.</numerusform>
            <numerusform>%Ln cópias ajustadas copiadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn’t hand over the fitted copies: %1</source>
        <translation>Não foi possível entregar as cópias ajustadas: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Couldn’t open an inspection copy: %1</source>
        <translation>Não foi possível abrir uma cópia para inspeção: %1</translation>
    </message>
</context>
<context>
    <name>brimly::ImageImport</name>
    <message>
        <source>This folder has more than 20,000 entries. Choose a smaller folder. No images were added.</source>
        <translation>Esta pasta tem mais de 20.000 itens. Escolha uma pasta menor. Nenhuma imagem foi adicionada.</translation>
    </message>
</context>
<context>
    <name>brimly::ImageItem</name>
    <message>
        <source>Ready</source>
        <translation>Pronta</translation>
    </message>
    <message>
        <source>Finding the best fit…</source>
        <translation>Procurando o melhor ajuste…</translation>
    </message>
    <message>
        <source>Paused · ready to resume</source>
        <translation>Pausada · pronta para retomar</translation>
    </message>
    <message>
        <source>Crop adjusted · ready to fit</source>
        <translation>Recorte alterado · pronta para ajustar</translation>
    </message>
</context>
<context>
    <name>brimly::ImageList</name>
    <message>
        <source>Images</source>
        <translation>Imagens</translation>
    </message>
</context>
<context>
    <name>brimly::ImageRow</name>
    <message>
        <source>Remove %1</source>
        <translation>Remover %1</translation>
    </message>
</context>
<context>
    <name>brimly::Main</name>
    <message>
        <source>Upload-ready copies of your photos.</source>
        <translation>Cópias das suas fotos prontas para envio.</translation>
    </message>
    <message>
        <source>Images and folders to add to the batch.</source>
        <translation>Imagens e pastas para adicionar ao lote.</translation>
    </message>
    <message>
        <source>Brimly is already running but did not answer; nothing was handed to it. Try again once its window responds.</source>
        <translation>O Brimly já está aberto, mas não respondeu; nada foi passado a ele. Tente de novo quando a janela dele responder.</translation>
    </message>
</context>
<context>
    <name>brimly::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>Add Images or Folders…</source>
        <translation>Adicionar imagens ou pastas…</translation>
    </message>
    <message>
        <source>Fit Remaining Images</source>
        <translation>Ajustar imagens restantes</translation>
    </message>
    <message>
        <source>Save Fitted Copies…</source>
        <translation>Salvar cópias ajustadas…</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Import Recipe…</source>
        <translation>Importar modelo…</translation>
    </message>
    <message>
        <source>Export Recipe…</source>
        <translation>Exportar modelo…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Copy Fitted Copies</source>
        <translation>Copiar cópias ajustadas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Brimly Help</source>
        <translation>Ajuda do Brimly</translation>
    </message>
    <message>
        <source>Contact Support</source>
        <translation>Falar com o suporte</translation>
    </message>
    <message>
        <source>About Brimly</source>
        <translation>Sobre o Brimly</translation>
    </message>
    <message>
        <source>Visit Brimly Website</source>
        <translation>Visitar o site do Brimly</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message numerus="yes">
        <source>%Ln fitted copy isn’t saved yet.</source>
        <translation>
            <numerusform>%Ln cópia ajustada ainda não foi salva.</numerusform>
            <numerusform>%Ln cópia ajustada ainda não foi salva.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln fitted copies aren’t saved yet.</source>
        <translation>
            <numerusform>%Ln cópias ajustadas ainda não foram salvas.</numerusform>
            <numerusform>%Ln cópias ajustadas ainda não foram salvas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Fitted copies are kept only until Brimly quits. Your originals are untouched.</source>
        <translation>As cópias ajustadas só ficam guardadas até você fechar o Brimly. Seus originais estão intactos.</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Salvar…</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Sair mesmo assim</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>This copy is already saved in “%1”.</source>
        <translation>Esta cópia já está salva em “%1”.</translation>
    </message>
    <message numerus="yes">
        <source>These %Ln copies are already saved in “%1”.</source>
        <translation>
            <numerusform>Esta cópia já está salva em “%1”.</numerusform>
            <numerusform>Estas %Ln cópias já estão salvas em “%1”.</numerusform>
        </translation>
    </message>
    <message>
        <source>Saving again adds a second set beside them, named …-brimly-2. Nothing is overwritten.</source>
        <translation>Salvar de novo adiciona um segundo conjunto ao lado delas, com nomes …-brimly-2. Nada é sobrescrito.</translation>
    </message>
    <message>
        <source>Save Again</source>
        <translation>Salvar de novo</translation>
    </message>
</context>
<context>
    <name>brimly::ManagerButton</name>
    <message>
        <source>Save or manage recipes</source>
        <translation>Salvar ou gerenciar modelos</translation>
    </message>
    <message>
        <source>Save these settings or manage your recipes</source>
        <translation>Salve estas configurações ou gerencie seus modelos</translation>
    </message>
</context>
<context>
    <name>brimly::PreviewCard</name>
    <message>
        <source>Original preview</source>
        <translation>Prévia do original</translation>
    </message>
    <message>
        <source>Adjust crop</source>
        <translation>Ajustar recorte</translation>
    </message>
    <message>
        <source>Inspect the full-size export in your image viewer</source>
        <translation>Inspecione a exportação em tamanho real no seu visualizador de imagens</translation>
    </message>
    <message>
        <source>Inspect export in your image viewer</source>
        <translation>Inspecionar exportação no visualizador de imagens</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Compare the fitted copy with your original up close</source>
        <translation>Compare de perto a cópia ajustada com o seu original</translation>
    </message>
</context>
<context>
    <name>brimly::PreviewSwitch</name>
    <message>
        <source>Image preview</source>
        <translation>Prévia da imagem</translation>
    </message>
    <message>
        <source>Compare the fitted copy with your original</source>
        <translation>Compare a cópia ajustada com o seu original</translation>
    </message>
    <message>
        <source>Fitted</source>
        <translation>Ajustada</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
</context>
<context>
    <name>brimly::QtDesktopServices</name>
    <message>
        <source>Brimly recipes (%1)</source>
        <translation>Modelos do Brimly (%1)</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Imagens (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>brimly::RecipeBook</name>
    <message>
        <source>Deleted the recipe “%1”.</source>
        <translation>Modelo “%1” excluído.</translation>
    </message>
    <message>
        <source>Couldn’t open “%1”: recipes can be applied once the fit run or save has ended.</source>
        <translation>Não foi possível abrir “%1”: os modelos podem ser aplicados quando o ajuste ou o salvamento terminar.</translation>
    </message>
    <message>
        <source>Couldn’t open “%1”: %2</source>
        <translation>Não foi possível abrir “%1”: %2</translation>
    </message>
    <message>
        <source>Applied the recipe “%1”.</source>
        <translation>Modelo “%1” aplicado.</translation>
    </message>
    <message>
        <source>Replace the recipe “%1”?</source>
        <translation>Substituir o modelo “%1”?</translation>
    </message>
    <message>
        <source>You already have a recipe of this name with other rules. The file’s rules would replace them: %1.</source>
        <translation>Você já tem um modelo com este nome e outras regras. As regras do arquivo as substituiriam: %1.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Replaced the recipe “%1” and applied it.</source>
        <translation>Modelo “%1” substituído e aplicado.</translation>
    </message>
    <message>
        <source>Added the recipe “%1” and applied it.</source>
        <translation>Modelo “%1” adicionado e aplicado.</translation>
    </message>
    <message>
        <source>Applied the recipe “%1”, but it wasn’t kept: you already have %2 recipes. Delete one to keep it.</source>
        <translation>Modelo “%1” aplicado, mas não guardado: você já tem %2 modelos. Exclua um para guardá-lo.</translation>
    </message>
    <message>
        <source>Import Recipe</source>
        <translation>Importar modelo</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Export Recipe</source>
        <translation>Exportar modelo</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Upload recipe</source>
        <translation>Modelo de envio</translation>
    </message>
    <message>
        <source>Couldn’t export the recipe: %1</source>
        <translation>Não foi possível exportar o modelo: %1</translation>
    </message>
    <message>
        <source>Exported the recipe “%1” to “%2”.</source>
        <translation>Modelo “%1” exportado para “%2”.</translation>
    </message>
</context>
<context>
    <name>brimly::RecipeButton</name>
    <message>
        <source>Choose an upload recipe</source>
        <translation>Escolha um modelo de envio</translation>
    </message>
</context>
<context>
    <name>brimly::RecipeManagerView</name>
    <message>
        <source>Double-click to rename</source>
        <translation>Clique duas vezes para renomear</translation>
    </message>
    <message>
        <source>Delete recipe %1</source>
        <translation>Excluir o modelo %1</translation>
    </message>
    <message>
        <source>Delete recipe</source>
        <translation>Excluir modelo</translation>
    </message>
    <message>
        <source>Export recipe %1</source>
        <translation>Exportar o modelo %1</translation>
    </message>
    <message>
        <source>Export as a recipe file</source>
        <translation>Exportar como arquivo de modelo</translation>
    </message>
    <message>
        <source>Saved. Choose it from Upload recipes whenever you need it.</source>
        <translation>Salvo. Escolha-o em Modelos de envio sempre que precisar.</translation>
    </message>
    <message>
        <source>You already have %1 recipes, the most Brimly keeps. Delete one to save another.</source>
        <translation>Você já tem %1 modelos, o máximo que o Brimly guarda. Exclua um para salvar outro.</translation>
    </message>
    <message>
        <source>Upload recipes</source>
        <translation>Modelos de envio</translation>
    </message>
    <message>
        <source>Make it a recipe.</source>
        <translation>Transforme em modelo.</translation>
    </message>
    <message>
        <source>Save these requirements for your next batch. Recipes stay on this computer.</source>
        <translation>Salve estes requisitos para o próximo lote. Os modelos ficam neste computador.</translation>
    </message>
    <message>
        <source>Recipe name</source>
        <translation>Nome do modelo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save recipe</source>
        <translation>Salvar modelo</translation>
    </message>
    <message>
        <source>Save these requirements under this name</source>
        <translation>Salvar estes requisitos com este nome</translation>
    </message>
    <message>
        <source>Saving an existing name replaces that recipe. Up to %1 recipes.</source>
        <translation>Salvar com um nome que já existe substitui esse modelo. Até %1 modelos.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Import Recipe…</source>
        <translation>Importar modelo…</translation>
    </message>
    <message>
        <source>Open a recipe file and apply its rules</source>
        <translation>Abrir um arquivo de modelo e aplicar as regras dele</translation>
    </message>
    <message>
        <source>Export Recipe…</source>
        <translation>Exportar modelo…</translation>
    </message>
    <message>
        <source>Save these requirements as a recipe file to hand to others</source>
        <translation>Salvar estes requisitos como arquivo de modelo para passar a outras pessoas</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Rename recipe %1</source>
        <translation>Renomear o modelo %1</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Usar</translation>
    </message>
    <message>
        <source>Use recipe %1</source>
        <translation>Usar o modelo %1</translation>
    </message>
    <message>
        <source>Use this recipe</source>
        <translation>Usar este modelo</translation>
    </message>
    <message>
        <source>New name for %1</source>
        <translation>Novo nome para %1</translation>
    </message>
</context>
<context>
    <name>brimly::RecipePicker</name>
    <message>
        <source>Upload recipes</source>
        <translation>Modelos de envio</translation>
    </message>
    <message>
        <source>Examples · check your own requirements</source>
        <translation>Exemplos · confira os seus próprios requisitos</translation>
    </message>
    <message>
        <source>Your recipes</source>
        <translation>Seus modelos</translation>
    </message>
</context>
<context>
    <name>brimly::RecipeStore</name>
    <message>
        <source>The recipes couldn’t be stored: a name isn’t UTF-8 text.</source>
        <translation>Não foi possível guardar os modelos: um nome não é texto UTF-8.</translation>
    </message>
    <message>
        <source>The recipes couldn’t be stored: together they would take more than 100,000 bytes.</source>
        <translation>Não foi possível guardar os modelos: juntos, ocupariam mais de 100.000 bytes.</translation>
    </message>
    <message>
        <source>The recipes couldn’t be stored: one of them isn’t valid, they share an id or there are more than %1.</source>
        <translation>Não foi possível guardar os modelos: um deles não é válido, eles compartilham um id ou há mais de %1.</translation>
    </message>
    <message>
        <source>The recipes couldn’t be stored: the recipes stored before can’t be read, and no copy of them could be set aside, so they were left as they are.</source>
        <translation>Não foi possível guardar os modelos: os modelos guardados antes não podem ser lidos e não foi possível separar uma cópia deles, então eles foram deixados como estavam.</translation>
    </message>
</context>
<context>
    <name>brimly::ResolutionButton</name>
    <message>
        <source>Print resolution</source>
        <translation>Resolução de impressão</translation>
    </message>
    <message>
        <source>The resolution every copy states, for sizes in mm, cm or in</source>
        <translation>A resolução que cada cópia declara, para tamanhos em mm, cm ou in</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desativada</translation>
    </message>
    <message>
        <source>Print: Off</source>
        <translation>Sem DPI</translation>
    </message>
    <message>
        <source>%1 DPI</source>
        <translation>%1 DPI</translation>
    </message>
</context>
<context>
    <name>brimly::ResolutionPicker</name>
    <message>
        <source>Off · no print size stated</source>
        <translation>Desativada · sem tamanho de impressão</translation>
    </message>
    <message>
        <source>%1 DPI</source>
        <translation>%1 DPI</translation>
    </message>
    <message>
        <source>Print resolution</source>
        <translation>Resolução de impressão</translation>
    </message>
    <message>
        <source>Written into every copy. Needed for exact sizes in mm, cm or in.</source>
        <translation>Gravada em cada cópia. Necessária para tamanhos exatos em mm, cm ou in.</translation>
    </message>
    <message>
        <source>Print resolution in DPI</source>
        <translation>Resolução de impressão em DPI</translation>
    </message>
    <message>
        <source>%1 to %2 dots per inch; empty for none</source>
        <translation>De %1 a %2 pontos por polegada; vazio para nenhuma</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Outra</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Any resolution of %1–%2 DPI.</source>
        <translation>Qualquer resolução de %1–%2 DPI.</translation>
    </message>
    <message>
        <source>Enter a print resolution of %1–%2 DPI, or choose Off.</source>
        <translation>Digite uma resolução de impressão de %1–%2 DPI ou escolha “Desativada”.</translation>
    </message>
</context>
<context>
    <name>brimly::RowSelectButton</name>
    <message>
        <source>Selected</source>
        <translation>Selecionada</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>de %1</translation>
    </message>
</context>
<context>
    <name>brimly::SettingsSidebar</name>
    <message>
        <source>JPEG for photos. PNG for transparency.</source>
        <translation>JPEG para fotos. PNG para transparência.</translation>
    </message>
    <message>
        <source>Transparency becomes a white background.</source>
        <translation>A transparência vira fundo branco.</translation>
    </message>
    <message>
        <source>Keeps transparency. Can make larger files.</source>
        <translation>Mantém a transparência. Pode gerar arquivos maiores.</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>Millimetres</source>
        <translation>Milímetros</translation>
    </message>
    <message>
        <source>Centimetres</source>
        <translation>Centímetros</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Polegadas</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Upload requirements</source>
        <translation>Requisitos de envio</translation>
    </message>
    <message>
        <source>Maximum edge</source>
        <translation>Lado máximo</translation>
    </message>
    <message>
        <source>Print resolution</source>
        <translation>Resolução de impressão</translation>
    </message>
    <message>
        <source>Upload recipes</source>
        <translation>Modelos de envio</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Tamanho do arquivo</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Limite</translation>
    </message>
    <message>
        <source>Custom limit in kilobytes</source>
        <translation>Limite personalizado em kilobytes</translation>
    </message>
    <message>
        <source>%1 to %2 kilobytes per image</source>
        <translation>De %1 a %2 kilobytes por imagem</translation>
    </message>
    <message>
        <source>KB max</source>
        <translation>KB máx.</translation>
    </message>
    <message>
        <source>Minimum size in kilobytes</source>
        <translation>Tamanho mínimo em kilobytes</translation>
    </message>
    <message>
        <source>At least this many kilobytes per image, below the limit; empty for none</source>
        <translation>Pelo menos esta quantidade de kilobytes por imagem, abaixo do limite; vazio para nenhum</translation>
    </message>
    <message>
        <source>At least</source>
        <translation>Pelo menos</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>+ Minimum</source>
        <translation>+ Mínimo</translation>
    </message>
    <message>
        <source>Add a minimum size</source>
        <translation>Adicionar um tamanho mínimo</translation>
    </message>
    <message>
        <source>Ask for at least a number of KB as well</source>
        <translation>Pedir também um mínimo em KB</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensões</translation>
    </message>
    <message>
        <source>Flexible</source>
        <translation>Flexíveis</translation>
    </message>
    <message>
        <source>Exact pixels</source>
        <translation>Pixels exatos</translation>
    </message>
    <message>
        <source>Exact width in pixels</source>
        <translation>Largura exata em pixels</translation>
    </message>
    <message>
        <source>Exact height in pixels</source>
        <translation>Altura exata em pixels</translation>
    </message>
    <message>
        <source>Unit of the exact size</source>
        <translation>Unidade do tamanho exato</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Keep photos that already fit</source>
        <translation>Manter as fotos que já cabem</translation>
    </message>
    <message>
        <source>On your computer. Originals kept.</source>
        <translation>No seu computador. Originais mantidos.</translation>
    </message>
    <message>
        <source>Your images never leave your computer. Brimly saves new copies and never changes your originals.</source>
        <translation>Suas imagens nunca saem do seu computador. O Brimly salva cópias novas e nunca altera os seus originais.</translation>
    </message>
    <message>
        <source>Enter a limit from %1 to %2 KB.</source>
        <translation>Digite um limite de %1 a %2 KB.</translation>
    </message>
    <message>
        <source>Make the minimum 1 KB or more and less than the %1 limit, or leave it empty.</source>
        <translation>O mínimo deve ser de 1 KB ou mais e menor que o limite de %1; ou deixe-o vazio.</translation>
    </message>
    <message>
        <source>Per image · %1</source>
        <translation>Por imagem · %1</translation>
    </message>
    <message>
        <source>Exact width in %1</source>
        <translation>Largura exata em %1</translation>
    </message>
    <message>
        <source>Exact height in %1</source>
        <translation>Altura exata em %1</translation>
    </message>
    <message>
        <source>Up to %1 px. May shrink to fit.
Never enlarged.</source>
        <translation>Até %1 px. Pode diminuir para caber.
Nunca é ampliada.</translation>
    </message>
    <message>
        <source>May shrink to fit the KB limit.
Never enlarged.</source>
        <translation>Pode diminuir para caber no limite em KB.
Nunca é ampliada.</translation>
    </message>
    <message>
        <source>Every photo is encoded afresh.</source>
        <translation>Cada foto é codificada do zero.</translation>
    </message>
    <message>
        <source>JPEGs that fit keep their own pixels.
Their metadata is still removed.</source>
        <translation>JPEGs que cabem mantêm os próprios pixels.
Os metadados ainda são removidos.</translation>
    </message>
    <message>
        <source>Adjust each crop in the preview.
%1–%2 px per side.</source>
        <translation>Ajuste cada recorte na prévia.
%1–%2 px por lado.</translation>
    </message>
    <message>
        <source>Use %1–%2 pixels for each side.</source>
        <translation>Use %1–%2 pixels em cada lado.</translation>
    </message>
    <message>
        <source>Enter each side in %1, such as 35 × 45.</source>
        <translation>Digite cada lado em %1, como 35 × 45.</translation>
    </message>
    <message>
        <source>Sizes in %1 need a print resolution: choose one above.</source>
        <translation>Tamanhos em %1 precisam de uma resolução de impressão: escolha uma acima.</translation>
    </message>
    <message>
        <source>That makes %1 × %2 px at %3 DPI. Use %4–%5 px per side.</source>
        <translation>Isso dá %1 × %2 px a %3 DPI. Use %4–%5 px por lado.</translation>
    </message>
    <message>
        <source>%1 × %2 px at %3 DPI.
Adjust each crop in the preview.</source>
        <translation>%1 × %2 px a %3 DPI.
Ajuste cada recorte na prévia.</translation>
    </message>
    <message>
        <source>W</source>
        <comment>the width field&apos;s one-letter label</comment>
        <translation>L</translation>
    </message>
    <message>
        <source>H</source>
        <comment>the height field&apos;s one-letter label</comment>
        <translation>A</translation>
    </message>
</context>
<context>
    <name>brimly::UserPreferences</name>
    <message>
        <source>its lock file Brimly.conf.lock isn’t a regular file</source>
        <translation>seu arquivo de trava Brimly.conf.lock não é um arquivo comum</translation>
    </message>
    <message>
        <source>it isn’t a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>it’s a link to nothing</source>
        <translation>é um link que não aponta para nada</translation>
    </message>
    <message>
        <source>it’s a link to something that isn’t a regular file</source>
        <translation>é um link para algo que não é um arquivo comum</translation>
    </message>
    <message>
        <source>it’s a link to a file of another user</source>
        <translation>é um link para um arquivo de outro usuário</translation>
    </message>
    <message>
        <source>%1 isn’t used (%2): starting with the default settings; changes are kept until Brimly quits.</source>
        <translation>%1 não é usado (%2): começando com as configurações padrão; as alterações valem até o Brimly ser fechado.</translation>
    </message>
</context>
<context>
    <name>brimly::WorkingFolder</name>
    <message>
        <source>%1 can be changed by other users</source>
        <translation>%1 pode ser alterado por outros usuários</translation>
    </message>
</context>
</TS>
